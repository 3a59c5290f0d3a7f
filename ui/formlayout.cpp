// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/formlayout.h"

#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <QtMath>

#include <algorithm>

namespace orvane::layout {

namespace {

void Place(QWidget* widget, const Box& box, const TwipScale& scale) {
    widget->setGeometry(scale.toPixels(box.left), scale.toPixels(box.top), scale.toPixels(box.width),
                        scale.toPixels(box.height));
}

void GrowToCaption(QWidget* widget) {
    const int needed = widget->sizeHint().width();
    if (needed > widget->width()) {
        widget->resize(needed, widget->height());
    }
}

void GrowLeftToCaptions(QPushButton* button, const QStringList& captions) {
    const QString current = button->text();
    int needed = 0;
    for (const QString& caption : captions) {
        button->setText(caption);
        needed = std::max(needed, button->sizeHint().width());
    }
    button->setText(current);
    if (needed > button->width()) {
        const QRect box = button->geometry();
        button->setGeometry(box.right() + 1 - needed, box.top(), needed, box.height());
    }
}

// A text box shows a text whole, unscrolled, when the text and the cursor
// after it fit inside the margin of two pixels within the style's frame.
int LineEditWidthFor(const QLineEdit* edit, const QString& text) {
    constexpr int kMargin = 2;
    constexpr int kCursor = 1;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const int textWidth = qCeil(QFontMetricsF(edit->font()).horizontalAdvance(text));
    const QSize content(textWidth + kCursor + 2 * kMargin, edit->height());
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, edit).width();
}

void GrowToTexts(QLineEdit* edit, const QStringList& texts) {
    int needed = 0;
    for (const QString& text : texts) {
        needed = std::max(needed, LineEditWidthFor(edit, text));
    }
    if (needed > edit->width()) {
        edit->resize(needed, edit->height());
    }
}

// The style's size for the widest item, measured on a list of the same font
// and style that holds them all: the list itself may not hold them yet.
void GrowToItems(QComboBox* list, const QStringList& items) {
    QComboBox probe;
    probe.setStyle(list->style());
    probe.setFont(list->font());
    probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    probe.addItems(items);
    const int needed = probe.sizeHint().width();
    if (needed > list->width()) {
        list->resize(needed, list->height());
    }
}

// Taller around the same middle line.
void GrowToIndicator(QWidget* widget) {
    const int needed = widget->sizeHint().height();
    if (needed > widget->height()) {
        const QRect box = widget->geometry();
        widget->setGeometry(box.left(), box.top() - (needed - box.height()) / 2, box.width(), needed);
    }
}

}  // namespace

TwipScale::TwipScale(const QFont& font) : fontPixels_(std::max(kDesignFontPixels, QFontInfo(font).pixelSize())) {}

TwipScale TwipScale::fitting(int width, int height, const QSize& room) const {
    TwipScale scale = *this;
    while (scale.fontPixels_ > kDesignFontPixels &&
           (scale.toPixels(width) > room.width() || scale.toPixels(height) > room.height())) {
        --scale.fontPixels_;
    }
    return scale;
}

void FormLayout::add(QWidget* widget, const Box& box, Fit fit, const QStringList& captions, QWidget* model) {
    entries_.push_back({widget, box, fit, captions, model});
}

void FormLayout::apply(const TwipScale& scale) const {
    for (const Entry& entry : entries_) {
        Place(entry.widget, entry.box, scale);
        switch (entry.fit) {
        case Fit::Box:
            break;
        case Fit::Caption:
            GrowToCaption(entry.widget);
            break;
        case Fit::CaptionAndIndicator:
            GrowToCaption(entry.widget);
            GrowToIndicator(entry.widget);
            break;
        case Fit::LeftToCaptions:
            if (auto* button = qobject_cast<QPushButton*>(entry.widget)) {
                GrowLeftToCaptions(button, entry.captions);
            }
            break;
        case Fit::Texts:
            if (auto* edit = qobject_cast<QLineEdit*>(entry.widget)) {
                GrowToTexts(edit, entry.captions);
            }
            break;
        case Fit::Items:
            if (auto* list = qobject_cast<QComboBox*>(entry.widget)) {
                GrowToItems(list, entry.captions);
            }
            break;
        case Fit::SizeOfModel:
            entry.widget->resize(entry.model->size());
            break;
        }
    }
}

}  // namespace orvane::layout
