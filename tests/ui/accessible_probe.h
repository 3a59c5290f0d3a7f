// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// What the accessibility tests ask of an accessible interface, hear of what
// clients are told, and meet Qt's own widgets with.
#pragma once

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace orvane::testing {

// Whether this Qt speaks AT-SPI, where the window answers its bridge's faults.
constexpr bool kAtSpi = QT_CONFIG(accessibility_atspi_bridge);

inline QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface == nullptr) {
        qFatal("no accessible interface");
    }
    return iface;
}

struct Run {
    int start;
    int end;
    bool operator==(const Run&) const = default;
};

inline Run AttributeRun(QObject* box, int offset) {
    Run run{-2, -2};
    Accessible(box)->textInterface()->attributes(offset, &run.start, &run.end);
    return run;
}

// Whether an accessibility bridge is active, waiting a little for the one of
// a platform that has one (AT-SPI starts as the event loop runs).
inline bool BridgeActive() {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        return QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
    }
    return QAccessible::isActive();
}

// What clients are told, in order, while a Listener lives.
struct Told {
    QObject* object;
    QAccessible::Event type;
    int caret;  // of a caret move, else -1
};

inline std::vector<Told>& Heard() {
    static std::vector<Told> heard;
    return heard;
}

inline void Record(QAccessibleEvent* event) {
    const int caret = event->type() == QAccessible::TextCaretMoved
                          ? static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition()
                          : -1;
    Heard().push_back({event->object(), event->type(), caret});
}

class Listener {
public:
    Listener() : previous_(QAccessible::installUpdateHandler(&Record)) { Heard().clear(); }
    ~Listener() { QAccessible::installUpdateHandler(previous_); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Where `object` was first told `type`; -1 if never.
    static int first(const QObject* object, QAccessible::Event type) {
        const auto& heard = Heard();
        const auto it = std::find_if(heard.cbegin(), heard.cend(),
                                     [&](const Told& told) { return told.object == object && told.type == type; });
        return it == heard.cend() ? -1 : static_cast<int>(it - heard.cbegin());
    }

private:
    QAccessible::UpdateHandler previous_;
};

// Qt's own widgets, outside any window of Orvane's: a line edit and a combo
// box named by their labels, and a menu with a check item. Only in a program
// that makes no window of Orvane's (qt_accessibility_test) do they keep all
// of the toolkit's own interfaces.
struct QtWidgets {
    QtWidgets() {
        auto* form = new QFormLayout(&window);
        form->addRow(QStringLiteral("&Number"), first);
        form->addRow(QStringLiteral("&Count"), box);
        form->addRow(QStringLiteral("&Kind"), list);
        first->setText(QStringLiteral("5"));
        box->setText(QStringLiteral("10"));
        list->addItems({QStringLiteral("Bulbasaur"), QStringLiteral("Ivysaur")});
        item->setCheckable(true);
    }
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* box = new QLineEdit(&window);
    QComboBox* list = new QComboBox(&window);
    QMenu menu{QStringLiteral("&File")};
    QAction* item = menu.addAction(QStringLiteral("&Wrap"));
};

}  // namespace orvane::testing

namespace QTest {
template <>
inline char* toString(const orvane::testing::Run& run) {
    return qstrdup(qPrintable(QStringLiteral("[%1, %2)").arg(run.start).arg(run.end)));
}
}  // namespace QTest
