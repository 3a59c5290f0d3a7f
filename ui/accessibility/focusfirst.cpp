// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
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
#include "ui/accessibility/workarounds.h"

#if QT_CONFIG(accessibility_atspi_bridge)
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

#include <utility>
#include <vector>

namespace orvane::accessibility {
namespace {

// Watches one window's boxes. While it holds news back, its Sort is the
// toolkit's update handler, which takes a plain function: `sorting_` says
// whose.
class FocusFirst final : public QObject {
public:
    explicit FocusFirst(QWidget* window) : QObject(window), window_(window) {}
    // Gone with its window: the held news goes too.
    ~FocusFirst() override {
        if (sorting_ == this) {
            sorting_ = nullptr;
            QAccessible::installUpdateHandler(passOn_);
        }
    }
    FocusFirst(const FocusFirst&) = delete;
    FocusFirst& operator=(const FocusFirst&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || !ReaderActive()) {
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
    void Hold(QLineEdit* box) {
        if (sorting_ != nullptr) {
            sorting_->Release();
        }
        holding_ = box;
        held_.clear();
        passOn_ = QAccessible::installUpdateHandler(&Sort);
        sorting_ = this;
        QMetaObject::invokeMethod(this, &FocusFirst::Release, Qt::QueuedConnection);
    }

    static void Sort(QAccessibleEvent* event) { sorting_->SortOut(event); }

    void SortOut(QAccessibleEvent* event) {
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

    void PassOn(QAccessibleEvent* event) const {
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
    void Release() {
        if (sorting_ != this) {
            return;
        }
        sorting_ = nullptr;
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
    QPointer<QLineEdit> holding_;
    std::vector<Held> held_;
    QAccessible::UpdateHandler passOn_ = nullptr;
    static inline FocusFirst* sorting_ = nullptr;  // the one whose Sort is installed
};

}  // namespace

void InstallFocusFirst(QWidget* window) {
    qApp->installEventFilter(new FocusFirst(window));
}

}  // namespace orvane::accessibility
#endif
