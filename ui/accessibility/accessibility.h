// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// How assistive technology reads the window's text boxes, species list and
// check menu items where the toolkit speaks AT-SPI (the Linux desktop), where
// Qt 6.4 falls short for them: most faults are its AT-SPI bridge's, but the
// text boxes' empty attribute run is Qt's own interface's on every platform
// (qtLineEditReportsAnEmptyRun passes under Wine too). The workarounds are
// built and tested with Orca only where Qt speaks AT-SPI; elsewhere (Windows)
// the window keeps the toolkit's own accessible interfaces.
#pragma once

class QWidget;

namespace orvane::accessibility {

// Gives every control of the program, on a toolkit that speaks AT-SPI:
//
// - Text boxes (QLineEdit of normal echo without a validator): one attribute
//   run over the whole text (none of its characters carries attributes of its
//   own), as a reader builds its line from the runs; and, while a screen
//   reader runs, the news that a box of `window` has the focus before the
//   caret and selection that taking the focus from the keyboard moves, so
//   that the reader announces the box (name, value, description) instead of
//   silently following the caret.
// - Pick-only drop-down lists (QComboBox): named by their label; the chosen item's
//   text is their value and their text, empty while nothing is chosen. When
//   the chosen item changes while the list has the focus and is closed
//   (arrow keys, typing), the caret of that text moves to its other end, and
//   a reader says the new item as the line at the caret.
// - Menus and their items: a check item (checkable QAction) is a check box,
//   checked or not, toggled by its action, which closes the menu. The menu
//   bar's items, the menus and their items are named by their captions as
//   they read: without the "&" and without the bracketed mnemonic that
//   Japanese and Korean captions carry ("再計算(&R)" is "再計算").
// - Menus of `window` opened by Alt+letter stay open under a screen reader, whose late
//   Alt would close them.
//
// Call in the window's constructor before it makes any control: a control's
// interface is made when a client (or a change of its name) first asks.
void Install(QWidget* window);

}  // namespace orvane::accessibility
