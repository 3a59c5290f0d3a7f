// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>

#include "engine/stats.h"

namespace orvane {
namespace {

// The announcer as clients see it: a notification named by its message.
class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<const Announcer*>(widget())->message();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* AnnouncerFactory(const QString& /*classname*/, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new AnnouncerAccessible(announcer);
    }
    return nullptr;
}

}  // namespace

QString RowSummary(int stat, std::uint16_t row) {
    const std::string_view name = kStatNames[static_cast<std::size_t>(stat)];
    QStringList dvs;
    for (int dv = 0; dv < kDvCount; ++dv) {
        if ((row >> dv & 1U) != 0) {
            dvs << QString::number(dv);
        }
    }
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) + QStringLiteral(" DVs: ") +
           (dvs.isEmpty() ? QStringLiteral("none") : dvs.join(QStringLiteral(", ")));
}

QString AnswerSummary(const DvPossibilities& dvs) {
    QStringList sentences;
    for (int stat = 0; stat < kStatCount; ++stat) {
        sentences << RowSummary(stat, dvs.Row(stat)) + QLatin1Char('.');
    }
    return sentences.join(QLatin1Char(' '));
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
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

void Announcer::announce(const QString& message) {
    message_ = message;
    hide();
    show();
}

}  // namespace orvane
