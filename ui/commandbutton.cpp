// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/commandbutton.h"

#include <QKeyEvent>

namespace orvane {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
}

// Return, and Enter of the keypad, alone: with Alt or Ctrl the key is the
// desktop's or the menu's, whatever the platform's theme makes a button of it
// (GNOME's presses a button by Return with any modifier).
void CommandButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QPushButton::keyPressEvent(event);
    } else if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat()) {
            click();
        }
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace orvane
