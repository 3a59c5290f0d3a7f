// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/specieslist.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <chrono>
#include <utility>

namespace orvane {
namespace {

qint64 SteadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A key that only changes what the next key types.
bool ChangesTheNextKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay;
    }
}

}  // namespace

SpeciesList::SpeciesList(QWidget* parent) : QComboBox(parent), clock_(&SteadyMilliseconds) {
    setEditable(false);
}

void SpeciesList::setClock(Clock clock) {
    clock_ = std::move(clock);
}

bool SpeciesList::searchUnderWay() const {
    const qint64 pause = std::max(kTypingPause, QApplication::keyboardInputInterval());
    return !typed_.isEmpty() && clock_() - lastKey_ <= pause;
}

// Printable text without Ctrl, Alt or Meta is typing; everything else (the
// arrow keys, Alt+Down, F4, Home, End) is the list's own.
void SpeciesList::keyPressEvent(QKeyEvent* event) {
    if (ChangesTheNextKey(event->key())) {
        QComboBox::keyPressEvent(event);
        return;
    }
    const QString text = event->text();
    const bool typing = !text.isEmpty() && text.at(0).isPrint() &&
                        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    if (!typing || (event->key() == Qt::Key_Space && !searchUnderWay())) {
        typed_.clear();
        QComboBox::keyPressEvent(event);
        return;
    }
    search(text);
    event->accept();
}

void SpeciesList::search(const QString& text) {
    if (!searchUnderWay()) {
        typed_.clear();
    }
    lastKey_ = clock_();
    typed_ += text;
    const int found = findText(typed_, Qt::MatchStartsWith);
    if (found >= 0) {
        setCurrentIndex(found);
        return;
    }
    // The same letter again: the next item that starts with it, round the list.
    const QString letter = typed_.left(1);
    if (typed_ == QString(typed_.size(), letter.at(0))) {
        for (int step = 1; step <= count(); ++step) {
            const int i = (std::max(currentIndex(), 0) + step) % count();
            if (itemText(i).startsWith(letter, Qt::CaseInsensitive)) {
                setCurrentIndex(i);
                break;
            }
        }
    }
}

}  // namespace orvane
