// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// How assistive technology reads the window's text boxes, species list and
// check menu items, where the toolkit's own accessible interfaces fall short.
#pragma once

class QComboBox;
class QWidget;

namespace orvane::accessibility {

// Gives the window's controls the accessible interfaces below, and makes a
// text box report that it has the focus before it reports the caret and
// selection that taking the focus moves, so a screen reader announces the
// box (name, value, description) instead of silently following the caret.
//
// - Text boxes (QLineEdit): their text, caret, selection and geometry, with
//   one attribute run that covers the whole text (none of its characters
//   carries attributes of its own); a reader builds its line from the runs.
// - Drop-down lists (QComboBox): the chosen item's text is their value and
//   their text, empty while nothing is chosen. When the chosen item changes
//   while the list has the focus and is closed (arrow keys, typing), the new
//   item is said through a description change that lasts only as long as
//   the notification.
// - Menus and their items: a check item (checkable QAction) is a check box,
//   checked or not.
//
// Call in the window's constructor before it makes any control: a control's
// interface is made when a client (or a change of its name) first asks.
void Install(QWidget* window);

}  // namespace orvane::accessibility
