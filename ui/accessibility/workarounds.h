// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// What the workarounds of this folder share, behind Install(): one file
// answers one fault of Qt 6.4 where it speaks AT-SPI (the Linux desktop's
// accessibility bus), or of how Orca 43 meets it.
#pragma once

#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(accessibility_atspi_bridge)
#include <QString>

class QAccessibleInterface;
class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;
class QWindow;

namespace orvane::accessibility {

// Whether `object` belongs to `window`, popups (which are windows of their
// own) included.
[[nodiscard]] bool Owns(const QObject* window, const QObject* object);

// Whether the bridge serves a screen reader now.
[[nodiscard]] bool ReaderActive();

// The window that shows `widget`: its own, else its nearest ancestor's.
[[nodiscard]] QWindow* WindowOf(const QWidget* widget);

// A caption as it reads (captions.cpp): "&Recalculate" is "Recalculate" ("&&" is a literal
// "&"), "再計算(&R)" is "再計算" and "Save (&S)..." is "Save...".
[[nodiscard]] QString WithoutMnemonic(const QString& caption);
// The key that chooses a caption's mnemonic, as "Alt+R"; empty without one.
[[nodiscard]] QString MnemonicKey(const QString& caption);
// The accelerator of a menu item: its shortcut, else its mnemonic's key.
[[nodiscard]] QString AcceleratorOf(const QAction* action);

// The text run that a reader asks about: the whole text, or nothing when
// the offset lies outside it (wholeruntextbox.cpp).
QString WholeRun(int offset, int length, int* start, int* end);

// The interfaces, one a fault (each file says which).
[[nodiscard]] QAccessibleInterface* NewWholeRunTextBox(QLineEdit* box);                 // wholeruntextbox.cpp
[[nodiscard]] QAccessibleInterface* NewChosenItemList(QComboBox* list);                 // chosenitemlist.cpp
[[nodiscard]] QAccessibleInterface* NewCheckBoxItemsMenu(QMenu* menu);                  // checkboxmenuitems.cpp
[[nodiscard]] QAccessibleInterface* NewCheckBoxMenuItem(QMenu* menu, QAction* action);  // checkboxmenuitems.cpp
[[nodiscard]] QAccessibleInterface* NewMenuBarItem(QMenuBar* bar, QAction* action);     // menubaritem.cpp

// The event filters, each owned by `window` (focusfirst.cpp, latealtkeepsmenu.cpp).
void InstallFocusFirst(QWidget* window);
void InstallLateAltKeepsMenu(QWidget* window);

}  // namespace orvane::accessibility
#endif
