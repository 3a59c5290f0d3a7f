// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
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
#include "ui/accessibility/workarounds.h"

#if QT_CONFIG(accessibility_atspi_bridge)
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>

namespace orvane::accessibility {
namespace {

class LateAltKeepsMenu final : public QObject {
public:
    explicit LateAltKeepsMenu(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || event->spontaneous() || !ReaderActive()) {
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

void InstallLateAltKeepsMenu(QWidget* window) {
    qApp->installEventFilter(new LateAltKeepsMenu(window));
}

}  // namespace orvane::accessibility
#endif
