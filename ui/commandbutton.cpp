// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/commandbutton.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionButton>

#include <QtMath>

#include <algorithm>

namespace orvane {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
}

void CommandButton::setCaptions(const QStringList& captions) {
    captions_ = captions;
    updateGeometry();
}

// What the style's frame around the contents rectangle takes.
QSize CommandButton::contentsFrame() const {
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = QRect(0, 0, 1000, 100);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    return option.rect.size() - contents.size();
}

QSize CommandButton::sizeHint() const {
    int width = QPushButton::sizeHint().width();
    // Another caption is measured on a button like this one that shows it.
    const QString shown = text();
    if (std::any_of(captions_.begin(), captions_.end(), [&](const QString& caption) { return caption != shown; })) {
        QPushButton other;
        other.setFont(font());
        if (testAttribute(Qt::WA_SetStyle)) {
            other.setStyle(style());
        }
        other.setAutoDefault(autoDefault());
        other.setDefault(isDefault());
        other.setFlat(isFlat());
        other.setIcon(icon());
        other.setIconSize(iconSize());
        for (const QString& caption : captions_) {
            if (caption != shown) {
                other.setText(caption);
                width = std::max(width, other.sizeHint().width());
            }
        }
    }
    return {width, minimumSizeHint().height()};
}

QSize CommandButton::minimumSizeHint() const {
    ensurePolished();
    const int text = qCeil(QFontMetricsF(font()).size(Qt::TextShowMnemonic, this->text()).width());
    return QSize(text, fontMetrics().height()) + contentsFrame();
}

int CommandButton::captionWidth() const {
    return captionWidth(text());
}

int CommandButton::captionWidth(const QString& caption) const {
    return qCeil(QFontMetricsF(font()).horizontalAdvance(caption));
}

// Return, and Enter of the keypad, alone: with Alt or Ctrl the key is the
// desktop's or the menu's, whatever the platform's theme makes a button of it
// (GNOME's presses a button by Return with any modifier).
void CommandButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QPushButton::keyPressEvent(event);
    } else if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat()) {
            click();
        }
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace orvane
