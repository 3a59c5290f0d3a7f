// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The window's command buttons: "Calculate DV" and "Reset".
#pragma once

#include <QPushButton>

namespace orvane {

// A push button that Enter and Return press while it has the focus, as Space
// does, as on every desktop. It is never a default button: Enter anywhere
// else (in a text box) presses nothing.
class CommandButton final : public QPushButton {
public:
    explicit CommandButton(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace orvane
