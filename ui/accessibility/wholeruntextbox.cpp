// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// A text box whose attribute run covers its whole text.
//
// Qt 6.4's own interface of a line edit answers every attribute run with an
// empty one, from the offset to itself, where a client asks for the run that
// holds the offset. That interface is Qt's on every platform (Windows too,
// where qtLineEditReportsAnEmptyRun passes under Wine); Orca 43, which builds
// the line it speaks from the runs over AT-SPI, says "1" for "10", so the
// workaround is built where Qt speaks AT-SPI. Qt's own class is not exported
// and is made only as the box's one registered interface, so it can be
// neither derived from nor wrapped: this one answers as Qt's does for a box
// of normal echo without a validator, the run aside; it measures where a
// character is drawn from the caret, as Qt's own measure uses its private
// text layout, and clamps a client's edits to the text. It can go when
// qtLineEditReportsAnEmptyRun (accessibility_test) fails.
#include "ui/accessibility/workarounds.h"

#if QT_CONFIG(accessibility_atspi_bridge)
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace orvane::accessibility {

QString WholeRun(int offset, int length, int* start, int* end) {
    if (offset < 0 || offset > length) {
        *start = *end = -1;
    } else {
        *start = 0;
        *end = length;
    }
    return {};
}

namespace {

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

}  // namespace

QAccessibleInterface* NewWholeRunTextBox(QLineEdit* box) {
    return new WholeRunTextBox(box);
}

}  // namespace orvane::accessibility
#endif
