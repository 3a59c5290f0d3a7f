// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The window's command buttons: "Calculate DV" and "Reset".
#pragma once

#include <QPushButton>
#include <QStringList>

#include "ui/twiplayout.h"

namespace orvane {

// A push button that Enter and Return press while it has the focus, as Space
// does, as on every desktop. It is never a default button: Enter anywhere
// else (in a text box) presses nothing.
//
// Its size: as wide as the style makes a button for the widest of the
// captions it shows in turn (setCaptions(), or its caption alone), so that
// it need not change size when its caption does; and as tall as the style
// needs to hold a line of its font within the button's contents (a CJK
// font's line is tall for its size: on a small screen, where the font and
// the boxes shrink together, a box of the design's height can be too low for
// it). The smallest size that shows its caption whole (minimumSizeHint()) is
// the caption's line within the style's contents rectangle.
class CommandButton final : public QPushButton, public layout::ShowsCaption {
public:
    explicit CommandButton(QWidget* parent);

    // The captions that it shows in turn ("Calculate DV", "Recalculate DV").
    void setCaptions(const QStringList& captions);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    // The advance of a caption (one without a mnemonic) at its font.
    [[nodiscard]] int captionWidth() const override;
    [[nodiscard]] int captionWidth(const QString& caption) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] QSize contentsFrame() const;

    QStringList captions_;
};

}  // namespace orvane
