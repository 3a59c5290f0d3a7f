// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Install(): the factory that gives the program's controls the interfaces of
// this folder, and the window's event filters, where Qt speaks AT-SPI.
#include "ui/accessibility/accessibility.h"

#include "ui/accessibility/workarounds.h"

#include <QWidget>

#if QT_CONFIG(accessibility_atspi_bridge)
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#endif

namespace orvane::accessibility {

#if QT_CONFIG(accessibility_atspi_bridge)
namespace {

// Whether the bridge serves a screen reader: the toolkit tells activation
// observers when it starts and stops.
class ReaderWatch final : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override { active_ = active; }
    [[nodiscard]] bool active() const { return active_; }

private:
    bool active_ = QAccessible::isActive();
};

ReaderWatch& Reader() {
    static ReaderWatch watch;
    return watch;
}

QAccessibleInterface* Factory(const QString& /*classname*/, QObject* object) {
    // The text-box interface answers as Qt's does for a box of normal echo
    // without a validator (as the box is when a client first asks): another
    // keeps Qt's own, which hides a hidden text and validates a value set.
    if (auto* box = qobject_cast<QLineEdit*>(object);
        box != nullptr && box->echoMode() == QLineEdit::Normal && box->validator() == nullptr) {
        return NewWholeRunTextBox(box);
    }
    if (auto* list = qobject_cast<QComboBox*>(object); list != nullptr && !list->isEditable()) {
        return NewChosenItemList(list);
    }
    if (auto* menu = qobject_cast<QMenu*>(object)) {
        return NewCheckBoxItemsMenu(menu);
    }
    if (auto* action = qobject_cast<QAction*>(object)) {
        for (QObject* owner : action->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(owner); menu != nullptr && menu->menuAction() != action) {
                return NewCheckBoxMenuItem(menu, action);
            }
        }
        for (QObject* owner : action->associatedObjects()) {
            if (auto* bar = qobject_cast<QMenuBar*>(owner)) {
                return NewMenuBarItem(bar, action);
            }
        }
    }
    return nullptr;
}

}  // namespace

bool Owns(const QObject* window, const QObject* object) {
    for (; object != nullptr; object = object->parent()) {
        if (object == window) {
            return true;
        }
    }
    return false;
}

bool ReaderActive() {
    return Reader().active();
}

QWindow* WindowOf(const QWidget* widget) {
    while (widget != nullptr && widget->windowHandle() == nullptr) {
        widget = widget->parentWidget();
    }
    return widget != nullptr ? widget->windowHandle() : nullptr;
}
#endif

void Install(QWidget* window) {
#if QT_CONFIG(accessibility_atspi_bridge)
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        QAccessible::installActivationObserver(&Reader());
        return true;
    }();
    Q_UNUSED(installed);
    InstallFocusFirst(window);
    InstallLateAltKeepsMenu(window);
#else
    Q_UNUSED(window);
#endif
}

}  // namespace orvane::accessibility
