// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The items of a drop-down menu, a check item (checkable QAction) being a
// check box, and the menu that holds them.
//
// Qt 6.4's bridge passes on no checkable state, and the toolkit has no check
// menu item role; Orca 43 says "not checked" only of an item known to be
// checkable, so an unchecked check item sounds like a plain one. It can go,
// with the menu below, when the toolkit part of atspi_test finds Qt's own
// check item checkable.
#include "ui/accessibility/actionitem.h"
#include "ui/accessibility/workarounds.h"

#if QT_CONFIG(accessibility_atspi_bridge)
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QStyle>

namespace orvane::accessibility {
namespace {

// An item of a drop-down menu, a check item (checkable QAction) being a check
// box, checked or not, whose action is Toggle and closes the menu as choosing
// it from the keyboard does.
class CheckBoxMenuItem final : public ActionItem<QMenu> {
public:
    using ActionItem::ActionItem;

    [[nodiscard]] QAccessible::Role role() const override {
        if (action()->isSeparator()) {
            return QAccessible::Separator;
        }
        return action()->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !holder()->isVisible() || !action()->isVisible();
        state.disabled = action()->isSeparator() || !action()->isEnabled();
        state.focusable = !state.disabled;
        state.focused = holder()->activeAction() == action();
        state.hotTracked = holder()->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, holder()) != 0;
        state.checkable = action()->isCheckable();
        state.checked = action()->isChecked();
        state.hasPopup = action()->menu() != nullptr;
        return state;
    }

    // Choosing it.
    [[nodiscard]] QStringList actionNames() const override {
        if (action()->isSeparator()) {
            return {};
        }
        return {action()->isCheckable() ? toggleAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if ((name == pressAction() || name == toggleAction()) && action()->isEnabled()) {
            action()->trigger();
            holder()->hide();
        }
    }
};

// A drop-down menu of the items above, named by its title: Qt 6.4's own menu
// finds only items of the menu item and separator roles among its children,
// so a check box item would have no place in it. It goes with the items.
class CheckBoxItemsMenu final : public QAccessibleWidget {
public:
    explicit CheckBoxItemsMenu(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

    [[nodiscard]] int childCount() const override { return static_cast<int>(menu()->actions().size()); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const QList<QAction*> actions = menu()->actions();
        return index >= 0 && index < actions.size() ? QAccessible::queryAccessibleInterface(actions[index]) : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        return child == nullptr ? -1
                                : static_cast<int>(menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
        return action != nullptr ? QAccessible::queryAccessibleInterface(action) : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        return menu()->activeAction() != nullptr ? QAccessible::queryAccessibleInterface(menu()->activeAction())
                                                 : nullptr;
    }
    [[nodiscard]] QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name && menu()->accessibleName().isEmpty()) {
            return WithoutMnemonic(menu()->title());
        }
        return QAccessibleWidget::text(type);
    }
    // The menu bar's item that opens the menu, or the window's.
    [[nodiscard]] QAccessibleInterface* parent() const override {
        QAction* opener = menu()->menuAction();
        for (QObject* owner : opener->associatedObjects()) {
            auto* widget = qobject_cast<QWidget*>(owner);
            if (widget == nullptr || widget == menu()) {
                continue;
            }
            QAccessibleInterface* holder = QAccessible::queryAccessibleInterface(widget);
            for (int i = 0; holder != nullptr && i < holder->childCount(); ++i) {
                QAccessibleInterface* item = holder->child(i);
                if (item != nullptr && item->object() == opener) {
                    return item;
                }
            }
        }
        return QAccessibleWidget::parent();
    }

private:
    [[nodiscard]] QMenu* menu() const { return static_cast<QMenu*>(widget()); }
};

}  // namespace

QAccessibleInterface* NewCheckBoxMenuItem(QMenu* menu, QAction* action) {
    return new CheckBoxMenuItem(menu, action);
}
QAccessibleInterface* NewCheckBoxItemsMenu(QMenu* menu) {
    return new CheckBoxItemsMenu(menu);
}

}  // namespace orvane::accessibility
#endif
