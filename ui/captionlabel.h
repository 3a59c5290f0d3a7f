// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// A label that says how much room another caption would take in it.
#pragma once

#include <QLabel>

#include "ui/twiplayout.h"

namespace orvane {

// A label whose box the design made for captions that it may not show (a
// stat row's English names, in another language): the room a caption takes
// is the label's sizeHint() width for it.
class CaptionLabel final : public QLabel, public layout::ShowsCaption {
public:
    explicit CaptionLabel(QWidget* parent);

    [[nodiscard]] int captionWidth() const override;
    [[nodiscard]] int captionWidth(const QString& caption) const override;
};

}  // namespace orvane
