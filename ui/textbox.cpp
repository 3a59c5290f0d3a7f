// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/textbox.h"

#include <QStyle>
#include <QStyleOptionFrame>

#include <QtMath>

namespace orvane {

namespace {

// QLineEdit keeps its text this far inside the style's contents rectangle,
// across and down (Qt 6's QLineEditPrivate::horizontalMargin and
// verticalMargin, which it has no public way to ask for); its sizeHint() is
// seventeen "x" wide, as wide as a box for a name, not for a number.
constexpr int kTextMarginAcross = 2;
constexpr int kTextMarginDown = 1;

}  // namespace

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::setWidestText(const QString& text) {
    widest_ = text;
    updateGeometry();
}

QSize TextBox::sizeHint() const {
    ensurePolished();
    QStyleOptionFrame option;
    initStyleOption(&option);
    // Across: the text and the cursor after it, within the margins, in the style's frame.
    const int cursor = style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this);
    const int text = qCeil(QFontMetricsF(font()).horizontalAdvance(widest_));
    const QSize content(text + cursor + 2 * kTextMarginAcross, height());
    const int width = style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, this).width();
    // Down: the line within the margins, within the style's contents rectangle.
    option.rect = QRect(0, 0, 100, 100);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int lineHeight = fontMetrics().height() + 2 * kTextMarginDown + option.rect.height() - contents.height();
    return {width, lineHeight};
}

}  // namespace orvane
