// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// A shown main window whose refusal messages are collected instead of shown
// in a modal box, with lookups of its controls by object name and its state
// as a user sees it.
#pragma once

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>

#include <array>
#include <initializer_list>
#include <memory>

#include "tests/dvrow.h"
#include "ui/objectnames.h"
#include "ui/orvaneform.h"

namespace orvane::testing {

inline constexpr const auto& kDvArrays = objectname::kDvLabelRows;
using objectname::Indexed;

// The column headed `heading` (a language's code) of a names file, a copy
// kept beside the tests: tab-separated, "#" comments, a heading row.
inline QStringList NamesColumn(const QString& path, const QString& heading) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qFatal("cannot read %s", qPrintable(path));
    }
    QStringList values;
    qsizetype column = -1;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (column < 0) {
            column = fields.indexOf(heading);
            if (column < 0) {
                qFatal("%s has no column %s", qPrintable(path), qPrintable(heading));
            }
        } else {
            values << fields.value(column);
        }
    }
    return values;
}

// The DVs shown in each row, as masks: bit d of row k set when label d is visible.
struct Rows {
    std::array<quint16, 5> masks{};
    bool operator==(const Rows&) const = default;
    quint16 operator[](int stat) const { return masks[static_cast<std::size_t>(stat)]; }
};

inline QString Describe(const Rows& rows) {
    QStringList parts;
    for (const quint16 mask : rows.masks) {
        QStringList dvs;
        for (int d = 0; d < 16; ++d) {
            if ((mask >> d & 1U) != 0) {
                dvs << QString::number(d);
            }
        }
        parts << QLatin1Char('{') + dvs.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    return parts.join(QLatin1Char(' '));
}

inline char* toString(const Rows& rows) {
    return qstrdup(qPrintable(Describe(rows)));
}

// One observation of a creature, as a user types it.
struct Observation {
    QString species;
    QString level;
    QStringList stats;
};

// A wild Bulbasaur at level 10 and what Orvane shows for it; the same
// creature at level 20, which narrows that answer to kBulbasaurNarrowed.
inline const Observation kBulbasaurAt10{"Bulbasaur", "10", {"14", "15", "18", "18", "14"}};
inline const Rows kBulbasaurAt10Wild{
    {DvRow({0}), DvRow({1, 2, 3, 4, 5}), DvRow({0, 1, 2, 3, 4}), DvRow({0, 1, 2, 3, 4}), DvRow({0, 1, 2, 3, 4})}};
inline const Observation kBulbasaurAt20{"Bulbasaur", "20", {"24", "25", "32", "32", "23"}};
inline const Rows kBulbasaurNarrowed{{DvRow({0}), DvRow({1, 2, 3}), DvRow({3, 4}), DvRow({3, 4}), DvRow({0, 1, 2})}};
// Bulbasaur at level 100 with DV 15 throughout, fully trained (65025 effort
// points: nothing fits if it is counted as wild, whose DV 15 stats are 133 ...).
inline const Observation kBulbasaurAt100Trained{"Bulbasaur", "100", {"196", "196", "228", "228", "188"}};

// Everything a user can see change: texts, enabled states, the selection,
// the check marks, the caption and the shown DVs.
struct WindowState {
    int species = -1;
    QString level;
    std::array<QString, 5> stats;
    std::array<QString, 5> efforts;
    std::array<bool, 5> effortEnabled{};
    bool wild = false;  // the option buttons' selection
    bool fullyTrained = false;
    std::array<bool, 2> optionEnabled{};
    bool recalculateChecked = false;
    bool simpleChecked = false;
    bool complexChecked = false;
    QString caption;
    Rows rows;

    bool operator==(const WindowState&) const = default;
};

inline char* toString(const WindowState& s) {
    QStringList parts;
    parts << QStringLiteral("species %1, level \"%2\"").arg(s.species).arg(s.level);
    for (std::size_t k = 0; k < 5; ++k) {
        parts << QStringLiteral("stat \"%1\" effort \"%2\"%3")
                     .arg(s.stats[k], s.efforts[k], s.effortEnabled[k] ? QString() : QStringLiteral(" (off)"));
    }
    parts << QStringLiteral("wild %1 trained %2 enabled %3 %4")
                 .arg(s.wild)
                 .arg(s.fullyTrained)
                 .arg(s.optionEnabled[0])
                 .arg(s.optionEnabled[1]);
    parts << QStringLiteral("menu recalc %1 simple %2 complex %3")
                 .arg(s.recalculateChecked)
                 .arg(s.simpleChecked)
                 .arg(s.complexChecked);
    parts << QStringLiteral("caption \"%1\" rows %2").arg(s.caption, Describe(s.rows));
    return qstrdup(qPrintable(parts.join(QStringLiteral("; "))));
}

class WindowFixture {
public:
    void open() {
        window = std::make_unique<OrvaneForm>();
        messages.clear();
        window->setMessageHandler([this](QWidget*, const QString& message) { messages << message; });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void close() { window.reset(); }

    template <typename T>
    T* find(const QString& name) const {
        T* child = window->findChild<T*>(name);
        if (child == nullptr) {
            qFatal("no control named %s", qPrintable(name));
        }
        return child;
    }
    template <typename T>
    T* find(const char* name) const {
        return find<T>(QLatin1String(name));
    }
    QComboBox* species() const { return find<QComboBox>(objectname::pokemoncmb); }
    QLineEdit* level() const { return find<QLineEdit>(objectname::leveltxt); }
    QLineEdit* stat(int k) const { return find<QLineEdit>(Indexed(objectname::stattxt, k)); }
    QLineEdit* effort(int k) const { return find<QLineEdit>(Indexed(objectname::efforttxt, k)); }
    QRadioButton* option(int i) const { return find<QRadioButton>(Indexed(objectname::Option1, i)); }
    QPushButton* calculate() const { return find<QPushButton>(objectname::orvanecmd); }
    QPushButton* reset() const { return find<QPushButton>(objectname::resetcmd); }
    QAction* action(const char* name) const { return find<QAction>(name); }
    QLabel* dv(int stat, int d) const { return find<QLabel>(Indexed(kDvArrays[static_cast<std::size_t>(stat)], d)); }

    // Types into a box as a user would, replacing what it held. Characters
    // beyond ASCII arrive as key events that carry only their text.
    void type(QLineEdit* box, const QString& text) const {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        for (const QChar c : text) {
            if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
                QTest::keyClick(box, static_cast<char>(c.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }

    void enter(const QString& speciesName, const QString& levelText, const QStringList& stats) const {
        species()->setCurrentIndex(species()->findText(speciesName, Qt::MatchExactly));
        type(level(), levelText);
        typeStats(stats);
    }
    void enter(const Observation& seen) const { enter(seen.species, seen.level, seen.stats); }
    void typeStats(const QStringList& stats) const {
        for (int k = 0; k < 5; ++k) {
            type(stat(k), stats.value(k));
        }
    }
    void typeEfforts(const QStringList& efforts) const {
        for (int k = 0; k < 5; ++k) {
            type(effort(k), efforts.value(k));
        }
    }

    void click(QAbstractButton* button) const { QTest::mouseClick(button, Qt::LeftButton); }

    quint16 row(int stat) const {
        quint16 mask = 0;
        for (int d = 0; d < 16; ++d) {
            if (dv(stat, d)->isVisible()) {
                mask = static_cast<quint16>(mask | 1U << d);
            }
        }
        return mask;
    }
    Rows rows() const {
        Rows shown;
        for (int k = 0; k < 5; ++k) {
            shown.masks[static_cast<std::size_t>(k)] = row(k);
        }
        return shown;
    }

    WindowState state() const {
        WindowState s;
        s.species = species()->currentIndex();
        s.level = level()->text();
        for (int k = 0; k < 5; ++k) {
            const auto i = static_cast<std::size_t>(k);
            s.stats[i] = stat(k)->text();
            s.efforts[i] = effort(k)->text();
            s.effortEnabled[i] = effort(k)->isEnabled();
        }
        s.wild = option(0)->isChecked();
        s.fullyTrained = option(1)->isChecked();
        s.optionEnabled = {option(0)->isEnabled(), option(1)->isEnabled()};
        s.recalculateChecked = action(objectname::recalcmenu)->isChecked();
        s.simpleChecked = action(objectname::simplemnu)->isChecked();
        s.complexChecked = action(objectname::complexmnu)->isChecked();
        s.caption = calculate()->text();
        s.rows = rows();
        return s;
    }

    std::unique_ptr<OrvaneForm> window;
    QStringList messages;
};

}  // namespace orvane::testing
