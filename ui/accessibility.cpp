// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStyle>

#include <algorithm>

namespace orvane::accessibility {
namespace {

// "&Recalculate" as it reads: "Recalculate" ("&&" is a literal "&").
QString WithoutMnemonic(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        plain += caption[i];
    }
    return plain;
}

// The key that chooses a caption's mnemonic, as "Alt+R"; empty without one.
QString MnemonicKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] != QLatin1Char('&')) {
                return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(caption[i + 1].toUpper().unicode())))
                    .toString(QKeySequence::NativeText);
            }
            ++i;
        }
    }
    return {};
}

// The caption of the label that names `widget` (its buddy), if any.
QString BuddyCaption(const QWidget* widget) {
    if (widget->parentWidget() == nullptr) {
        return {};
    }
    const auto labels = widget->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (const QLabel* label : labels) {
        if (label->buddy() == widget) {
            return WithoutMnemonic(label->text());
        }
    }
    return {};
}

// The name a control is read by: its own accessible name, else the caption of
// the label it is the buddy of.
QString NameOf(const QWidget* widget) {
    const QString name = widget->accessibleName();
    return name.isEmpty() ? BuddyCaption(widget) : name;
}

// Whether `object` belongs to `window`, popups (which are windows of their
// own) included.
bool Owns(const QObject* window, const QObject* object) {
    for (; object != nullptr; object = object->parent()) {
        if (object == window) {
            return true;
        }
    }
    return false;
}

// The text run that a reader asks about: the whole text, or nothing when
// the offset lies outside it.
QString WholeRun(int offset, int length, int* start, int* end) {
    if (offset < 0 || offset > length) {
        *start = *end = -1;
    } else {
        *start = 0;
        *end = length;
    }
    return {};
}

// A plain text's slice between two offsets, clamped to the text.
QString Slice(const QString& text, int start, int end) {
    const auto length = static_cast<int>(text.size());
    if (end < 0 || end > length) {
        end = length;
    }
    start = std::clamp(start, 0, end);
    return text.mid(start, end - start);
}

// A single-line text box.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        switch (type) {
        case QAccessible::Value:
            return shown();
        case QAccessible::Name:
            return NameOf(box());
        default:
            return QAccessibleWidget::text(type);
        }
    }

    void setText(QAccessible::Text type, const QString& text) override {
        if (type == QAccessible::Value) {
            box()->setText(text);
        } else {
            QAccessibleWidget::setText(type, text);
        }
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // Text.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = box()->selectionEnd();
        }
    }
    [[nodiscard]] int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) {
            box()->deselect();
        }
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) {
            box()->setSelection(start, end - start);
        }
    }
    [[nodiscard]] int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    [[nodiscard]] QString text(int start, int end) const override { return Slice(shown(), start, end); }
    [[nodiscard]] int characterCount() const override { return static_cast<int>(shown().size()); }

    // Where a character is drawn, in screen coordinates: measured from the
    // caret, which the box places where it draws the text (scrolled or not).
    [[nodiscard]] QRect characterRect(int offset) const override {
        const QString text = shown();
        if (offset < 0 || offset >= text.size()) {
            return {};
        }
        const QFontMetrics metrics(box()->font());
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int textLeft = caret.center().x() - metrics.horizontalAdvance(text.left(box()->cursorPosition()));
        const QRect glyph(textLeft + metrics.horizontalAdvance(text.left(offset)), caret.top(),
                          metrics.horizontalAdvance(text.at(offset)), caret.height());
        return {box()->mapToGlobal(glyph.topLeft()), glyph.size()};
    }
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point)) {
                return offset;
            }
        }
        return -1;
    }
    void scrollToSubstring(int /*start*/, int end) override { box()->setCursorPosition(end); }
    [[nodiscard]] QString attributes(int offset, int* start, int* end) const override {
        return WholeRun(offset, characterCount(), start, end);
    }

    // Editable text.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        QString now = box()->text();
        const auto length = static_cast<int>(now.size());
        start = std::clamp(start, 0, length);
        end = std::clamp(end, start, length);
        box()->setText(now.replace(start, end - start, text));
    }

private:
    [[nodiscard]] QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
    [[nodiscard]] QString shown() const { return box()->displayText(); }
};

void SayChosen(QComboBox* list);

// A pick-only drop-down list: its one child is the list of items; its value
// and text are the chosen item's.
class ComboBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboBoxAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {
        QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] { SayChosen(list); });
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // Tells clients that the chosen item changed while the list is closed.
    // A reader says the line at a caret that moves after a line-wise key
    // (Up, Down, Page Up, Page Down), so the caret of the chosen item's text
    // moves: to its other end at each change, as a caret that stayed put would
    // be ignored.
    void chosenChanged() {
        caretAtEnd_ = !caretAtEnd_;
        QAccessibleTextCursorEvent event(list(), cursorPosition());
        QAccessible::updateAccessibility(&event);
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        switch (type) {
        case QAccessible::Value:
            return chosen();
        case QAccessible::Name:
            return NameOf(list());
        default:
            return QAccessibleWidget::text(type);
        }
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

    // Text: the chosen item's, read only, without a caret of its own.
    void selection(int /*index*/, int* start, int* end) const override { *start = *end = 0; }
    [[nodiscard]] int selectionCount() const override { return 0; }
    void addSelection(int /*start*/, int /*end*/) override {}
    void removeSelection(int /*index*/) override {}
    void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
    [[nodiscard]] int cursorPosition() const override { return caretAtEnd_ ? characterCount() : 0; }
    void setCursorPosition(int /*position*/) override {}
    [[nodiscard]] QString text(int start, int end) const override { return Slice(chosen(), start, end); }
    [[nodiscard]] int characterCount() const override { return static_cast<int>(chosen().size()); }
    [[nodiscard]] QRect characterRect(int /*offset*/) const override { return {}; }
    [[nodiscard]] int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*start*/, int /*end*/) override {}
    [[nodiscard]] QString attributes(int offset, int* start, int* end) const override {
        return WholeRun(offset, characterCount(), start, end);
    }

private:
    [[nodiscard]] QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
    [[nodiscard]] QString chosen() const { return list()->currentIndex() < 0 ? QString() : list()->currentText(); }

    bool caretAtEnd_ = false;
};

// An item of a drop-down menu. A check item is a check box, checked or not:
// the toolkit's AT-SPI bridge passes on neither a checkable state nor a
// check-menu-item role, and a reader says "not checked" only of an item that
// is known to be checkable.
class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    [[nodiscard]] bool isValid() const override { return !menu_.isNull() && !action_.isNull(); }
    [[nodiscard]] QObject* object() const override { return action_; }
    [[nodiscard]] QWindow* window() const override {
        const QWidget* owner = menu_;
        while (owner != nullptr && owner->windowHandle() == nullptr) {
            owner = owner->parentWidget();
        }
        return owner != nullptr ? owner->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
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
            return action_->shortcut().isEmpty() ? MnemonicKey(action_->text())
                                                 : action_->shortcut().toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
    [[nodiscard]] QRect rect() const override {
        if (!menu_->isVisible()) {
            return {};
        }
        const QRect area = menu_->actionGeometry(action_);
        return {menu_->mapToGlobal(area.topLeft()), area.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override {
        if (action_->isSeparator()) {
            return QAccessible::Separator;
        }
        return action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !menu_->isVisible() || !action_->isVisible();
        state.disabled = action_->isSeparator() || !action_->isEnabled();
        state.focusable = !state.disabled;
        state.focused = menu_->activeAction() == action_;
        state.hotTracked = menu_->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, menu_) != 0;
        state.checkable = action_->isCheckable();
        state.checked = action_->isChecked();
        state.hasPopup = action_->menu() != nullptr;
        return state;
    }

    // Choosing it.
    [[nodiscard]] QStringList actionNames() const override {
        if (action_->isSeparator()) {
            return {};
        }
        return {action_->isCheckable() ? toggleAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if ((name == pressAction() || name == toggleAction()) && action_->isEnabled()) {
            action_->trigger();
            menu_->hide();
        }
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString& /*name*/) const override {
        const QString key = text(QAccessible::Accelerator);
        return key.isEmpty() ? QStringList{} : QStringList{key};
    }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

// A drop-down menu: its items, in their order, as the items above.
class MenuAccessible final : public QAccessibleWidget {
public:
    explicit MenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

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

QAccessibleInterface* Factory(const QString& /*classname*/, QObject* object) {
    if (auto* box = qobject_cast<QLineEdit*>(object)) {
        return new LineEditAccessible(box);
    }
    if (auto* list = qobject_cast<QComboBox*>(object); list != nullptr && !list->isEditable()) {
        return new ComboBoxAccessible(list);
    }
    if (auto* menu = qobject_cast<QMenu*>(object)) {
        return new MenuAccessible(menu);
    }
    if (auto* action = qobject_cast<QAction*>(object)) {
        for (QObject* owner : action->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(owner); menu != nullptr && menu->menuAction() != action) {
                return new MenuItemAccessible(menu, action);
            }
        }
    }
    return nullptr;
}

// Lets a text box handle the focus it gains from the keyboard (where it
// selects its text, moving its caret) only after the toolkit has told clients
// that it has the focus: a reader that meets the caret first follows it
// silently and never announces the box. The box gets the focus event again
// once the focus notification is out, if it still has the focus then.
class FocusFirst final : public QObject {
public:
    explicit FocusFirst(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || redelivering_ || !QAccessible::isActive()) {
            return false;
        }
        auto* box = qobject_cast<QLineEdit*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (box == nullptr || !window_->isAncestorOf(box) ||
            (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)) {
            return false;
        }
        QMetaObject::invokeMethod(
            this,
            [this, target = QPointer<QLineEdit>(box), reason] {
                if (target.isNull() || !target->hasFocus()) {
                    return;
                }
                redelivering_ = true;
                QFocusEvent again(QEvent::FocusIn, reason);
                QCoreApplication::sendEvent(target, &again);
                redelivering_ = false;
            },
            Qt::QueuedConnection);
        return true;
    }

private:
    QWidget* window_;
    bool redelivering_ = false;
};

// Keeps Alt+letter's menu open under a screen reader. The toolkit holds each
// key event back until the reader has seen it and then sends it again to the
// window it was meant for, which hands it to whatever has the keyboard then.
// Alt pressed in an open menu closes the menu: when the reader answers for
// the Alt of Alt+O only after the O has opened Options, that late Alt closes
// the menu it has just opened. A key event sent again is not spontaneous;
// one that the user presses in an open menu is, and still closes it.
class LateAltKeepsMenu final : public QObject {
public:
    explicit LateAltKeepsMenu(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || event->spontaneous()) {
            return false;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* menu = qobject_cast<QMenu*>(watched);
        return (key == Qt::Key_Alt || key == Qt::Key_Meta) && menu != nullptr && Owns(window_, menu);
    }

private:
    QWidget* window_;
};

// Says the chosen item of a list that has the focus and is closed.
void SayChosen(QComboBox* list) {
    const QWidget* popup = QApplication::activePopupWidget();
    if (!list->hasFocus() || (popup != nullptr && list->isAncestorOf(popup))) {
        return;
    }
    if (auto* iface = dynamic_cast<ComboBoxAccessible*>(QAccessible::queryAccessibleInterface(list))) {
        iface->chosenChanged();
    }
}

}  // namespace

void Install(QWidget* window) {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    Q_UNUSED(installed);
    qApp->installEventFilter(new FocusFirst(window));
    qApp->installEventFilter(new LateAltKeepsMenu(window));
}

}  // namespace orvane::accessibility
