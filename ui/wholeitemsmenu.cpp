// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/wholeitemsmenu.h"

#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionMenuItem>

namespace orvane {
namespace {

// How much wider than its size hint the menu may grow, at most.
constexpr int kMostExtra = 200;

// Whether the style is Fusion or draws through it (a proxy such as qt6ct's).
bool IsFusion(const QStyle* style) {
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) {
        style = proxy->baseStyle();
    }
    return style != nullptr && style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

}  // namespace

WholeItemsMenu::WholeItemsMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {
    // Before the menu takes its size: a menu lays its items out as wide as
    // its minimum width allows.
    connect(this, &QMenu::aboutToShow, this, &WholeItemsMenu::widen);
}

void WholeItemsMenu::widen() {
    setMinimumWidth(0);
    if (!IsFusion(style())) {
        return;
    }
    int extra = 0;
    while (extra < kMostExtra && !drawsItemsWhole(extra)) {
        ++extra;
    }
    if (extra > 0) {
        setMinimumWidth(sizeHint().width() + extra);
    }
}

bool WholeItemsMenu::drawsItemsWhole(int extra) const {
    for (QAction* action : actions()) {
        if (action->isSeparator() || !action->isVisible() || action->text().isEmpty()) {
            continue;
        }
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        option.state &= ~QStyle::State_Selected;
        const QRect item = actionGeometry(action);
        const auto drawn = [&](int width) {
            QImage image(width, item.height(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            option.rect = QRect(0, 0, width, item.height());
            style()->drawControl(QStyle::CE_MenuItem, &option, &painter, this);
            return image;
        };
        const int width = item.width() + extra;
        if (drawn(width) != drawn(width + kMostExtra).copy(0, 0, width, item.height())) {
            return false;
        }
    }
    return true;
}

}  // namespace orvane
