// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The window's text boxes: the level, the stats and the effort points.
#pragma once

#include <QLineEdit>
#include <QString>

namespace orvane {

// A text box as wide as the widest text it is meant to hold needs to show
// that text whole, unscrolled, with the cursor after it, and as tall as a
// line of its font needs ("65025" in an effort box at every font and scale).
class TextBox final : public QLineEdit {
public:
    explicit TextBox(QWidget* parent);

    // The widest text it is meant to hold ("999").
    void setWidestText(const QString& text);

    [[nodiscard]] QSize sizeHint() const override;

private:
    QString widest_;
};

}  // namespace orvane
