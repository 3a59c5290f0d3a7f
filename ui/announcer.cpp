// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QStringList>

#ifdef Q_OS_WASM
#include <emscripten/val.h>

#include <string>
#endif

#include "engine/stats.h"
#include "ui/language.h"

namespace orvane {
namespace {

// The announcer as clients see it: a notification named by its message.
class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            // The cast needs no check, since AnnouncerFactory builds this interface only for an
            // Announcer. The message is read at each query, so the name follows the latest
            // announcement.
            return static_cast<const Announcer*>(widget())->message();
        }
        return QAccessibleWidget::text(t);
    }
};

// Null for another class of object leaves it to the other factories and to Qt's own interfaces.
QAccessibleInterface* AnnouncerFactory(const QString& /*classname*/, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new AnnouncerAccessible(announcer);
    }
    return nullptr;
}

}  // namespace

// Bit n of `row` stands for DV n: 0x0888 has bits 3, 7 and 11 set and lists "3, 7, 11". `stat`
// indexes kStatNames unchecked, so it must lie from 0 to below kStatCount.
QString RowSummary(int stat, std::uint16_t row) {
    QStringList dvs;
    for (int dv = 0; dv < kDvCount; ++dv) {
        if ((row >> dv & 1U) != 0) {
            dvs << QString::number(dv);
        }
    }
    // Both values go in by one arg() call, so a "%2" inside the first would not be taken for a
    // place to fill.
    return QCoreApplication::translate("Announcer", "%1 DVs: %2", "a row's DVs: the stat, then its DVs or none")
        .arg(i18n::Translated("Stat", kStatNames[static_cast<std::size_t>(stat)]),
             dvs.isEmpty() ? QCoreApplication::translate("Announcer", "none", "no DV")
                           : dvs.join(QCoreApplication::translate("Announcer", ", ", "between two DVs")));
}

QString AnswerSummary(const DvPossibilities& dvs) {
    QStringList sentences;
    for (int stat = 0; stat < kStatCount; ++stat) {
        sentences << QCoreApplication::translate("Announcer", "%1.", "a row's DVs as a sentence")
                         .arg(RowSummary(stat, dvs.Row(stat)));
    }
    return sentences.join(QCoreApplication::translate("Announcer", " ", "between two sentences"));
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    // A static's initializer runs once, so further announcers do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&AnnouncerFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // One pixel in the client area's empty top-left margin; a plain widget
    // without a filled background paints nothing.
    setGeometry(0, 0, 1, 1);
    // Hidden until the first announcement: nothing to hear at start.
    setVisible(false);
}

#ifdef Q_OS_WASM
void SayOnPage(const QString& message) {
    emscripten::val region =
        emscripten::val::global("document").call<emscripten::val>("getElementById", std::string("said"));
    // A page without the element gives null, and the message is then dropped here.
    if (!region.isNull()) {
        region.set("textContent", message.toStdString());
    }
}
#endif

void Announcer::announce(const QString& message) {
#ifdef Q_OS_WASM
    SayOnPage(message);
#endif
    // Stored before show(), as a client may ask for the name as soon as it learns of the showing.
    message_ = message;
    // show() does nothing on a widget already shown, so without this a second announcement would
    // go unnoticed, even with a new message.
    hide();
    show();
}

}  // namespace orvane
