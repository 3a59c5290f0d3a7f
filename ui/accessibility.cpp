// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
//
// Each class below answers one fault of Qt 6.4's AT-SPI bridge (the Linux
// desktop's accessibility bus), or of how Orca 43 meets it, and says how to
// tell when it can go: a test that shows the toolkit's fault itself, beside
// the test of the workaround (tests/ui/accessibility_test.cpp, or the
// toolkit part of tests/a11y/atspi_test.py), fails once the toolkit is mended.
// Qt builds without that bridge (Windows, which speaks UI Automation) have
// none of these faults and use Qt's own accessible interfaces throughout.
#include "ui/accessibility.h"

#include <QAccessible>
#include <QWidget>

#if QT_CONFIG(accessibility_atspi_bridge)
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

#include <algorithm>
#include <utility>
#include <vector>
#endif

namespace orvane::accessibility {

#if QT_CONFIG(accessibility_atspi_bridge)
namespace {

// The windows given to Install: only their controls get the interfaces below.
QList<QPointer<QWidget>>& Served() {
    static QList<QPointer<QWidget>> windows;
    return windows;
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

bool InOrvaneWindow(const QObject* object) {
    return std::any_of(Served().cbegin(), Served().cend(),
                       [object](const QPointer<QWidget>& window) { return Owns(window, object); });
}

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

// Whether `caption` has the mnemonic in brackets at `i`, "(&R)" or "（&R）",
// as Japanese and Korean captions carry it after the word: their letter is
// not part of the word.
bool BracketedMnemonicAt(const QString& caption, qsizetype i) {
    const auto opening = [](QChar c) { return c == QLatin1Char('(') || c == QChar(u'\uff08'); };
    const auto closing = [](QChar c) { return c == QLatin1Char(')') || c == QChar(u'\uff09'); };
    return i + 3 < caption.size() && opening(caption[i]) && caption[i + 1] == QLatin1Char('&') &&
           caption[i + 2] != QLatin1Char('&') && !caption[i + 2].isSpace() && closing(caption[i + 3]);
}

// A caption as it reads: "&Recalculate" is "Recalculate" ("&&" is a literal
// "&"), "再計算(&R)" is "再計算" and "Save (&S)..." is "Save...": the
// bracketed mnemonic goes with the blanks before it, or a reader would say
// "bracket R bracket".
QString WithoutMnemonic(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (BracketedMnemonicAt(caption, i)) {
            while (!plain.isEmpty() && plain.back().isSpace()) {
                plain.chop(1);
            }
            i += 3;
            continue;
        }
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

// A text box whose attribute run covers its whole text.
//
// Qt 6.4's own interface of a line edit answers every attribute run with an
// empty one, from the offset to itself, where AT-SPI asks for the run that
// holds the offset; Orca 43 builds the line it speaks from the runs and says
// "1" for "10". Qt's own class is not exported and is made only as the box's
// one registered interface, so it can be neither derived from nor wrapped:
// this one answers as Qt's does for the window's boxes (normal echo, no
// validator), the run aside; it measures where a character is drawn from the
// caret, as Qt's own measure uses its private text layout, and clamps a
// client's edits to the text. It can go when qtLineEditReportsAnEmptyRun
// (accessibility_test) fails.
class WholeRunTextBox final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    explicit WholeRunTextBox(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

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
        return type == QAccessible::Value ? box()->text() : QAccessibleWidget::text(type);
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
        state.editable = true;
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // Text.
    [[nodiscard]] QString attributes(int offset, int* start, int* end) const override {
        return WholeRun(offset, characterCount(), start, end);
    }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0) {
            *start = box()->selectionStart();
            *end = *start + static_cast<int>(box()->selectedText().size());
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
    [[nodiscard]] QString text(int start, int end) const override {
        return start > end ? QString() : box()->text().mid(start, end - start);
    }
    [[nodiscard]] int characterCount() const override { return static_cast<int>(box()->text().size()); }
    // In screen coordinates, measured from the caret, which the box places
    // where it draws the text (scrolled or not).
    [[nodiscard]] QRect characterRect(int offset) const override {
        const QString text = box()->text();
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
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        box()->setCursorPosition(end);
        box()->setCursorPosition(start);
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
};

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

// An item of a drop-down menu, a check item (checkable QAction) being a check
// box, checked or not, whose action is Toggle and closes the menu as choosing
// it from the keyboard does.
//
// Qt 6.4's bridge passes on no checkable state, and the toolkit has no check
// menu item role; Orca 43 says "not checked" only of an item known to be
// checkable, so an unchecked check item sounds like a plain one. It can go,
// with the menu below, when the toolkit part of atspi_test finds Qt's own
// check item checkable.
class CheckBoxMenuItem final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CheckBoxMenuItem(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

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

// An item of the menu bar, the title of a menu, named by its caption
// without the mnemonic (WithoutMnemonic): otherwise as Qt's own.
//
// Qt 6.4 names a menu item by its caption with the "&" alone left out, so
// that the bracketed mnemonic of a Japanese or Korean caption stays and Orca
// reads "オプション(&O)" as "オプション カッコ O カッコトジ". The items of
// the menus are named above; this one can go when the toolkit part of
// accessibility_test finds Qt's own menu bar item named without the bracket.
class MenuBarItem final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuBarItem(QMenuBar* bar, QAction* action) : bar_(bar), action_(action) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    [[nodiscard]] bool isValid() const override { return !bar_.isNull() && !action_.isNull(); }
    [[nodiscard]] QObject* object() const override { return action_; }
    [[nodiscard]] QWindow* window() const override {
        const QWidget* owner = bar_;
        while (owner != nullptr && owner->windowHandle() == nullptr) {
            owner = owner->parentWidget();
        }
        return owner != nullptr ? owner->windowHandle() : nullptr;
    }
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
            return action_->shortcut().isEmpty() ? MnemonicKey(action_->text())
                                                 : action_->shortcut().toString(QKeySequence::NativeText);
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

QAccessibleInterface* Factory(const QString& /*classname*/, QObject* object) {
    if (!InOrvaneWindow(object)) {
        return nullptr;
    }
    if (auto* box = qobject_cast<QLineEdit*>(object)) {
        return new WholeRunTextBox(box);
    }
    if (auto* list = qobject_cast<QComboBox*>(object); list != nullptr && !list->isEditable()) {
        return new ChosenItemList(list);
    }
    if (auto* menu = qobject_cast<QMenu*>(object)) {
        return new CheckBoxItemsMenu(menu);
    }
    if (auto* action = qobject_cast<QAction*>(object)) {
        for (QObject* owner : action->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(owner); menu != nullptr && menu->menuAction() != action) {
                return new CheckBoxMenuItem(menu, action);
            }
        }
        for (QObject* owner : action->associatedObjects()) {
            if (auto* bar = qobject_cast<QMenuBar*>(owner)) {
                return new MenuBarItem(bar, action);
            }
        }
    }
    return nullptr;
}

// What clients are told of a text box that takes the focus from the
// keyboard: its focus first, then the selection and caret that taking the
// focus moves (the box selects its text).
//
// Qt 6.4 tells of a widget's new focus only after the widget has handled its
// focus event (QWidget::setFocus), so the box's selection and caret come
// first; a reader that meets the caret first follows it silently and never
// announces the box (name, value, description). The box handles its focus
// event at once, as without a reader; only the news of its selection and
// caret wait until the toolkit has told of its focus. (Telling of the focus
// before the box handles the event does not help: the toolkit tells of it
// again afterwards, and Orca 43 drops a state change that an equal one
// follows.) It can go when qtTellsALineEditsSelectionBeforeItsFocus
// (accessibility_test_atspi, with the bridge on) fails.
class FocusFirst final : public QObject {
public:
    explicit FocusFirst(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || !Reader().active()) {
            return false;
        }
        auto* box = qobject_cast<QLineEdit*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The reasons for which a box selects its text as it takes the focus.
        if (box != nullptr && window_->isAncestorOf(box) &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)) {
            Hold(box);
        }
        return false;
    }

private:
    // One piece of news of the box held back: a selection or a caret move.
    struct Held {
        QAccessible::Event type;
        int first;  // the selection's start, or the caret
        int last;   // the selection's end
    };

    // Holds the news of `box`'s selection and caret until the toolkit tells
    // of its focus, and in any case until the event loop runs again; all else
    // is passed on at once.
    static void Hold(QLineEdit* box) {
        Release();
        holding_ = box;
        held_.clear();
        passOn_ = QAccessible::installUpdateHandler(&Sort);
        sorting_ = true;
        QMetaObject::invokeMethod(qApp, &FocusFirst::Release, Qt::QueuedConnection);
    }

    static void Sort(QAccessibleEvent* event) {
        if (event->object() == holding_) {
            if (event->type() == QAccessible::TextSelectionChanged) {
                const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
                held_.push_back({event->type(), selection->selectionStart(), selection->selectionEnd()});
                return;
            }
            if (event->type() == QAccessible::TextCaretMoved) {
                held_.push_back({event->type(), static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition(), 0});
                return;
            }
        }
        const bool focus = event->object() == holding_ && event->type() == QAccessible::Focus;
        PassOn(event);
        if (focus) {
            Release();
        }
    }

    static void PassOn(QAccessibleEvent* event) {
        if (passOn_ != nullptr) {
            passOn_(event);
            return;
        }
        // To the toolkit's bridge, which gets what no handler takes. (A table's
        // model change, which the toolkit hands the table first, would reach
        // the table twice so; none comes while a box takes the focus.)
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(&Sort);
    }

    // Tells what was held back, in its order, and stops holding.
    static void Release() {
        if (!std::exchange(sorting_, false)) {
            return;
        }
        QAccessible::installUpdateHandler(passOn_);
        const QPointer<QLineEdit> box = std::exchange(holding_, nullptr);
        for (const Held& news : std::exchange(held_, {})) {
            if (box.isNull()) {
                break;
            }
            if (news.type == QAccessible::TextSelectionChanged) {
                QAccessibleTextSelectionEvent selection(box, news.first, news.last);
                QAccessible::updateAccessibility(&selection);
            } else {
                QAccessibleTextCursorEvent caret(box, news.first);
                QAccessible::updateAccessibility(&caret);
            }
        }
    }

    QWidget* window_;
    static inline QPointer<QLineEdit> holding_;
    static inline std::vector<Held> held_;
    static inline QAccessible::UpdateHandler passOn_ = nullptr;
    static inline bool sorting_ = false;
};

// Keeps Alt+letter's menu open under a screen reader.
//
// Qt 6.4's bridge holds each key event back until the reader has seen it and
// then sends it again to the window it was meant for, which hands it to
// whatever has the keyboard then; the shortcut of Alt+O opens Options before
// that. Alt pressed in an open menu closes the menu: when the reader answers
// for the Alt of Alt+O only after the O has opened Options, that late Alt
// closes the menu it has just opened. A key event sent again is not
// spontaneous; one that the user presses in an open menu is, and still
// closes it. It can go when the toolkit part of atspi_test finds Qt's own
// menu still open after Alt+letter under a reader that answers late.
class LateAltKeepsMenu final : public QObject {
public:
    explicit LateAltKeepsMenu(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || event->spontaneous() || !Reader().active()) {
            return false;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* menu = qobject_cast<QMenu*>(watched);
        return (key == Qt::Key_Alt || key == Qt::Key_Meta) && menu != nullptr && Owns(window_, menu);
    }

private:
    QWidget* window_;
};

}  // namespace
#endif

void Install(QWidget* window) {
#if QT_CONFIG(accessibility_atspi_bridge)
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        QAccessible::installActivationObserver(&Reader());
        return true;
    }();
    Q_UNUSED(installed);
    Served().removeAll(nullptr);
    Served().append(window);
    qApp->installEventFilter(new FocusFirst(window));
    qApp->installEventFilter(new LateAltKeepsMenu(window));
#else
    Q_UNUSED(window);
#endif
}

}  // namespace orvane::accessibility
