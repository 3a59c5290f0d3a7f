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

class MenuBarItem final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuBarItem(QMenuBar* bar, QAction* action) : bar_(bar), action_(action) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    [[nodiscard]] bool isValid() const override { return !bar_.isNull() && !action_.isNull(); }
    [[nodiscard]] QObject* object() const override { return action_; }
    [[nodiscard]] QWindow* window() const override { return WindowOf(bar_); }
    [[nodiscard]] QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_); }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        return index == 0 && action_->menu() != nullptr ? QAccessible::queryAccessibleInterface(action_->menu())
                                                        : nullptr;
    }
    [[nodiscard]] int childCount() const override { return action_->menu() != nullptr ? 1 : 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && action_->menu() != nullptr && child->object() == action_->menu() ? 0 : -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        switch (type) {
        case QAccessible::Name:
            return WithoutMnemonic(action_->text());
        case QAccessible::Accelerator:
            return AcceleratorOf(action_);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
    [[nodiscard]] QRect rect() const override {
        if (!bar_->isVisible()) {
            return {};
        }
        const QRect area = bar_->actionGeometry(action_);
        return {bar_->mapToGlobal(area.topLeft()), area.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !bar_->isVisible() || !action_->isVisible();
        state.disabled = action_->isSeparator() || !action_->isEnabled();
        state.focused = bar_->activeAction() == action_;
        state.hotTracked = bar_->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, bar_) != 0;
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        return state;
    }

    // ShowMenu opens its menu, or closes it when open; Press triggers an
    // item without a menu.
    [[nodiscard]] QStringList actionNames() const override {
        if (action_->isSeparator()) {
            return {};
        }
        return {action_->menu() != nullptr ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!action_->isEnabled()) {
            return;
        }
        if (name == pressAction()) {
            action_->trigger();
        } else if (name == showMenuAction()) {
            if (action_->menu() != nullptr && action_->menu()->isVisible()) {
                action_->menu()->hide();
            } else {
                bar_->setActiveAction(action_);
            }
        }
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString& /*name*/) const override {
        const QString key = text(QAccessible::Accelerator);
        return key.isEmpty() ? QStringList{} : QStringList{key};
    }

private:
    QPointer<QMenuBar> bar_;
    QPointer<QAction> action_;
};

}  // namespace

QAccessibleInterface* NewMenuBarItem(QMenuBar* bar, QAction* action) {
    return new MenuBarItem(bar, action);
}

}  // namespace orvane::accessibility
#endif
