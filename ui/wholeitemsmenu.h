// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// A menu as wide as its items need to be drawn whole.
#pragma once

#include <QMenu>

namespace orvane {

// Qt 6.4's Fusion style draws a menu item's text in less room than it sizes
// the item for: its check column grows with the item's height (to 0.79 of
// it) where the size counts 21 pixels, and the text is elided as measured
// with its mnemonic's ampersand. From 12 points on, an item such as
// "再計算モード(&R)" is drawn cut, "再計算モ…(R)". This menu asks the
// style to draw each item at the width the menu would give it and at a far
// larger one: where the two differ, the item is cut, and the menu widens,
// pixel by pixel, until every item is drawn whole. Only with Fusion, or a
// style that draws through it (qt6ct's); elsewhere, and where Fusion draws
// every item whole, it is a plain menu (the layout test shows the fault).
class WholeItemsMenu final : public QMenu {
    Q_OBJECT

public:
    WholeItemsMenu(const QString& title, QWidget* parent);

private:
    void widen();
    // Whether every item is drawn whole `extra` pixels wider than the menu lays it out.
    [[nodiscard]] bool drawsItemsWhole(int extra) const;
};

}  // namespace orvane
