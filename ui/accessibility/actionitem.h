// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// What the menu bar's items and the menus' items share.
#pragma once

#include "ui/accessibility/workarounds.h"

#if QT_CONFIG(accessibility_atspi_bridge)
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace orvane::accessibility {

// The item of `action` in `Holder` (a QMenu or a QMenuBar): named by its
// caption without the mnemonic, its key the shortcut or the mnemonic's, the
// menu it opens its one child. Role, state and actions are its kind's.
template <typename Holder>
class ActionItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ActionItem(Holder* holder, QAction* action) : holder_(holder), action_(action) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    [[nodiscard]] bool isValid() const override { return !holder_.isNull() && !action_.isNull(); }
    [[nodiscard]] QObject* object() const override { return action_; }
    [[nodiscard]] QWindow* window() const override { return WindowOf(holder_); }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(holder_);
    }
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
        if (!holder_->isVisible()) {
            return {};
        }
        const QRect area = holder_->actionGeometry(action_);
        return {holder_->mapToGlobal(area.topLeft()), area.size()};
    }

    [[nodiscard]] QStringList keyBindingsForAction(const QString& /*name*/) const override {
        const QString key = text(QAccessible::Accelerator);
        return key.isEmpty() ? QStringList{} : QStringList{key};
    }

protected:
    [[nodiscard]] Holder* holder() const { return holder_; }
    [[nodiscard]] QAction* action() const { return action_; }

private:
    QPointer<Holder> holder_;
    QPointer<QAction> action_;
};

}  // namespace orvane::accessibility
#endif
