// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// A pick-only drop-down list, named by its label, whose text is its chosen
// item with a caret that moves at each new choice.
//
// Qt 6.4's own interface of a combo box on Linux is named after its chosen
// item (its label is only a relation), has no text and so no caret, and has
// the bridge tell a new choice as a change of that name and of a selection
// that the list does not offer. Named by its label, as the window's controls
// are, the list would change silently while closed (arrow keys, typing). A
// reader says the line at a caret that moves after a line-wise key (Up, Down,
// Page Up, Page Down): the caret of the chosen item's text moves to its other
// end at each change, as one that stayed put would be ignored. It can go when
// qtComboBoxIsNamedByItsItemWithoutACaret (accessibility_test) fails and Orca
// says the new choice of Qt's own list.
#include "ui/accessibility/workarounds.h"

#if QT_CONFIG(accessibility_atspi_bridge)
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>

#include <algorithm>

namespace orvane::accessibility {
namespace {

class ChosenItemList final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ChosenItemList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {
        QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] {
            if (auto* iface = dynamic_cast<ChosenItemList*>(QAccessible::queryAccessibleInterface(list))) {
                iface->chosenChanged();
            }
        });
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        return type == QAccessible::Value ? chosen() : QAccessibleWidget::text(type);
    }

    [[nodiscard]] int childCount() const override { return 1; }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == list()->view() ? 0 : -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    // Opening and closing the list of items.
    [[nodiscard]] QStringList actionNames() const override {
        return {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()};
    }
    void doAction(const QString& name) override {
        if (name != QAccessibleActionInterface::showMenuAction() && name != QAccessibleActionInterface::pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (list()->view()->isVisible()) {
            list()->hidePopup();
        } else {
            list()->showPopup();
        }
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

    // Text: the chosen item's, read only.
    void selection(int /*index*/, int* start, int* end) const override { *start = *end = 0; }
    [[nodiscard]] int selectionCount() const override { return 0; }
    void addSelection(int /*start*/, int /*end*/) override {}
    void removeSelection(int /*index*/) override {}
    void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
    [[nodiscard]] int cursorPosition() const override { return caretAtEnd_ ? characterCount() : 0; }
    void setCursorPosition(int /*position*/) override {}
    [[nodiscard]] QString text(int start, int end) const override {
        const QString text = chosen();
        const auto length = static_cast<int>(text.size());
        end = end < 0 || end > length ? length : end;
        start = std::clamp(start, 0, end);
        return text.mid(start, end - start);
    }
    [[nodiscard]] int characterCount() const override { return static_cast<int>(chosen().size()); }
    [[nodiscard]] QRect characterRect(int /*offset*/) const override { return {}; }
    [[nodiscard]] int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*start*/, int /*end*/) override {}
    [[nodiscard]] QString attributes(int offset, int* start, int* end) const override {
        return WholeRun(offset, characterCount(), start, end);
    }

    // Tells clients that the chosen item changed while the list has the
    // focus and is closed.
    void chosenChanged() {
        const QWidget* popup = QApplication::activePopupWidget();
        if (!list()->hasFocus() || (popup != nullptr && list()->isAncestorOf(popup))) {
            return;
        }
        caretAtEnd_ = !caretAtEnd_;
        QAccessibleTextCursorEvent event(list(), cursorPosition());
        QAccessible::updateAccessibility(&event);
    }

private:
    [[nodiscard]] QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
    [[nodiscard]] QString chosen() const { return list()->currentIndex() < 0 ? QString() : list()->currentText(); }

    bool caretAtEnd_ = false;
};

}  // namespace

QAccessibleInterface* NewChosenItemList(QComboBox* list) {
    return new ChosenItemList(list);
}

}  // namespace orvane::accessibility
#endif
