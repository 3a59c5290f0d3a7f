// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/formlayout.h"

#include <QFontInfo>
#include <QPushButton>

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
        case Fit::SizeOfModel:
            entry.widget->resize(entry.model->size());
            break;
        }
    }
}

}  // namespace orvane::layout
