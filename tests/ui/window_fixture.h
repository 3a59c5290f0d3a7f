// A shown main window whose refusal messages are collected instead of shown
// in a modal box, with lookups of its controls by object name.
#pragma once

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>

#include <array>
#include <memory>

#include "ui/orvaneform.h"

namespace orvane::testing {

inline const std::array<const char*, 5> kDvArrays = {"attackdv", "defensedv", "speattdv", "spedefdv", "speeddv"};

inline QString Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Everything a user can see change: texts, enabled states, the selection,
// the check marks, the caption and the shown DVs.
struct WindowState {
    int species = -1;
    QStringList texts;
    QList<bool> enabled;
    QList<bool> checked;
    QString caption;
    std::array<quint16, 5> rows{};

    bool operator==(const WindowState&) const = default;
};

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
    QComboBox* species() const { return find<QComboBox>(QStringLiteral("pokemoncmb")); }
    QLineEdit* level() const { return find<QLineEdit>(QStringLiteral("leveltxt")); }
    QLineEdit* stat(int k) const { return find<QLineEdit>(Indexed("stattxt", k)); }
    QLineEdit* effort(int k) const { return find<QLineEdit>(Indexed("efforttxt", k)); }
    QRadioButton* option(int i) const { return find<QRadioButton>(Indexed("Option1", i)); }
    QPushButton* calculate() const { return find<QPushButton>(QStringLiteral("orvanecmd")); }
    QPushButton* reset() const { return find<QPushButton>(QStringLiteral("resetcmd")); }
    QAction* action(const char* name) const { return find<QAction>(QLatin1String(name)); }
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
        for (int k = 0; k < 5; ++k) {
            type(stat(k), stats.value(k));
        }
    }

    void click(QAbstractButton* button) const { QTest::mouseClick(button, Qt::LeftButton); }

    // The DVs shown in a row, as a mask: bit d set when label d is visible.
    quint16 row(int stat) const {
        quint16 mask = 0;
        for (int d = 0; d < 16; ++d) {
            if (dv(stat, d)->isVisible()) {
                mask = static_cast<quint16>(mask | 1U << d);
            }
        }
        return mask;
    }

    WindowState state() const {
        WindowState s;
        s.species = species()->currentIndex();
        s.texts << level()->text();
        for (int k = 0; k < 5; ++k) {
            s.texts << stat(k)->text() << effort(k)->text();
            s.enabled << effort(k)->isEnabled();
        }
        s.enabled << option(0)->isEnabled() << option(1)->isEnabled();
        s.checked << option(0)->isChecked() << option(1)->isChecked() << action("recalcmenu")->isChecked()
                  << action("simplemnu")->isChecked() << action("complexmnu")->isChecked();
        s.caption = calculate()->text();
        for (int k = 0; k < 5; ++k) {
            s.rows[static_cast<std::size_t>(k)] = row(k);
        }
        return s;
    }

    std::unique_ptr<OrvaneForm> window;
    QStringList messages;
};

}  // namespace orvane::testing
