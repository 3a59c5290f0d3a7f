// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// An item of the menu bar, the title of a menu, named by its caption
// without the mnemonic (WithoutMnemonic): otherwise as Qt's own.
//
// Qt 6.4 names a menu item by its caption with the "&" alone left out, so
// that the bracketed mnemonic of a Japanese or Korean caption stays and Orca
// reads "オプション(&O)" as "オプション カッコ O カッコトジ". The items of
// the menus are named above; this one can go when the toolkit part of
// accessibility_test finds Qt's own menu bar item named without the bracket.
#include "ui/accessibility/actionitem.h"
#include "ui/accessibility/workarounds.h"

#if QT_CONFIG(accessibility_atspi_bridge)
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

namespace orvane::accessibility {
namespace {

class MenuBarItem final : public ActionItem<QMenuBar> {
public:
    using ActionItem::ActionItem;

    [[nodiscard]] QAccessible::Role role() const override {
        return action()->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !holder()->isVisible() || !action()->isVisible();
        state.disabled = action()->isSeparator() || !action()->isEnabled();
        state.focused = holder()->activeAction() == action();
        state.hotTracked = holder()->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, holder()) != 0;
        state.checkable = action()->isCheckable();
        state.checked = action()->isChecked();
        return state;
    }

    // ShowMenu opens its menu, or closes it when open; Press triggers an
    // item without a menu.
    [[nodiscard]] QStringList actionNames() const override {
        if (action()->isSeparator()) {
            return {};
        }
        return {action()->menu() != nullptr ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!action()->isEnabled()) {
            return;
        }
        if (name == pressAction()) {
            action()->trigger();
        } else if (name == showMenuAction()) {
            if (action()->menu() != nullptr && action()->menu()->isVisible()) {
                action()->menu()->hide();
            } else {
                holder()->setActiveAction(action());
            }
        }
    }
};

}  // namespace

QAccessibleInterface* NewMenuBarItem(QMenuBar* bar, QAction* action) {
    return new MenuBarItem(bar, action);
}

}  // namespace orvane::accessibility
#endif
