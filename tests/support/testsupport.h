// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// What the window tests share: a shown main window whose refusal messages
// are collected instead of shown in a modal box, with lookups of its controls
// by object name and its state as a user sees it, whether it has the
// keyboard's focus, an input method's events; the names files and the
// Qt Linguist files that say what the window must show in each language; and
// what the accessibility tests ask of an accessible interface, hear of what
// clients are told, and meet Qt's own widgets with.
#pragma once

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "tests/engine/dvrow.h"
#include "ui/language.h"
#include "ui/objectnames.h"
#include "ui/orvaneform.h"

namespace orvane::testing {

inline constexpr const auto& kDvArrays = objectname::kDvLabelRows;
using objectname::Indexed;

// A language's code ("de"), as the names files head its column and the
// Qt Linguist files end their names.
inline QString LanguageCode(Language language) {
    const std::string_view code = kLanguageCodes[static_cast<std::size_t>(language)];
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

// Every language's code, English first, in the order of Language.
inline QStringList LanguageCodes() {
    QStringList codes;
    for (const std::string_view code : kLanguageCodes) {
        codes << QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
    }
    return codes;
}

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

// What a language's Qt Linguist file says the window shows for an English
// source text: the file the build compiles into the program, read as it
// stands, so that a test expects the translation a player gets. A text that
// the file lacks, or holds only unfinished (which the program would show
// all the same) or obsolete, stops the test: it must not pass on a
// translation nobody finished. English is the source text itself.
class Translations {
public:
    // The translations of `code` ("de"), from the file of that language
    // among the Qt Linguist files the build names in ORVANE_TEST_TS_FILES.
    explicit Translations(const QString& code) : code_(code) {
        if (code_ == QLatin1String("en")) {
            return;
        }
        const QString wanted = QStringLiteral("orvane_%1.ts").arg(code_);
        QString path;
        for (const QString& file : QStringLiteral(ORVANE_TEST_TS_FILES).split(QLatin1Char('|'))) {
            if (QFileInfo(file).fileName() == wanted) {
                path = file;
            }
        }
        if (path.isEmpty()) {
            qFatal("the build names no %s", qPrintable(wanted));
        }
        read(path);
    }
    explicit Translations(Language language) : Translations(LanguageCode(language)) {}

    // The translations of the Qt Linguist file at `path`, orvane_CODE.ts.
    static Translations FromFile(const QString& path) {
        Translations translations;
        translations.code_ = QFileInfo(path).completeBaseName().section(QLatin1Char('_'), 1);
        translations.read(path);
        return translations;
    }

    // The text for `source` in `context` (with `comment`, where the context
    // holds the same source twice); the test stops where there is none.
    QString operator()(const char* context, const char* source, const char* comment = nullptr) const {
        QString fault;
        const std::optional<QString> found = find(context, source, comment, &fault);
        if (!found) {
            qFatal("%s", qPrintable(fault));
        }
        return *found;
    }

    // The same, or nothing where the file has no finished translation of
    // it, and then in `fault` why.
    std::optional<QString> find(const char* context, const char* source, const char* comment, QString* fault) const {
        const QString english = QString::fromUtf8(source);
        if (code_ == QLatin1String("en")) {
            return english;
        }
        const auto said = [&](const char* what) {
            *fault = QStringLiteral("orvane_%1.ts %2 \"%3\" in %4")
                         .arg(code_, QLatin1String(what), english, QLatin1String(context));
            return std::nullopt;
        };
        const Message* found = nullptr;
        for (const Message& message : messages_) {
            if (message.context == QLatin1String(context) && message.source == english &&
                (comment == nullptr || message.comment == QString::fromUtf8(comment))) {
                if (found != nullptr) {
                    return said("holds, without the comment that tells them apart, twice");
                }
                found = &message;
            }
        }
        if (found == nullptr || found->translation.isEmpty()) {
            return said("has no translation of");
        }
        if (!found->finished) {
            return said("has unfinished the translation of");
        }
        return found->translation;
    }

private:
    struct Message {
        QString context;
        QString source;
        QString comment;
        QString translation;
        bool finished = false;
    };

    void read(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("cannot read %s", qPrintable(path));
        }
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                messages_.push_back({context, {}, {}, {}, false});
            } else if (!messages_.empty() && name == QLatin1String("source")) {
                messages_.back().source = xml.readElementText();
            } else if (!messages_.empty() && name == QLatin1String("comment")) {
                messages_.back().comment = xml.readElementText();
            } else if (!messages_.empty() && name == QLatin1String("translation")) {
                // Any type (unfinished, vanished, obsolete) is not a finished translation.
                messages_.back().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                messages_.back().translation = xml.readElementText();
            }
        }
        if (xml.hasError()) {
            qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
        }
        if (messages_.empty()) {
            qFatal("%s holds no translation", qPrintable(path));
        }
    }

    Translations() = default;

    QString code_;
    std::vector<Message> messages_;
};

// What a test may change of the application and gives back after each
// test: the language, the font and the keyboard's typing interval, as the
// application had them when this was made.
class ApplicationSettings {
public:
    ApplicationSettings()
        : font_(QApplication::font()), keyboardInputInterval_(QApplication::keyboardInputInterval()) {}
    void restore() const {
        i18n::Use(Language::English);
        QApplication::setFont(font_);
        QApplication::setKeyboardInputInterval(keyboardInputInterval_);
    }

private:
    QFont font_;
    int keyboardInputInterval_;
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
    // The window anew in `language`.
    void openIn(Language language) {
        close();
        i18n::Use(language);
        open();
    }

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

// Wayland leaves the keyboard to the compositor: a program cannot activate
// its own window, and a compositor without a keyboard (weston's headless
// backend) activates none. What needs the keyboard's focus is checked where
// the window has it. Elsewhere the window manager activates the window once
// it has framed it, which on a busy machine comes well after the window is
// shown: it waits for that (and what follows fails if it never comes).
inline bool NoKeyboardFocus(const QWidget* window) {
    const auto active = [window] { return window->windowHandle()->isActive(); };
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return !QTest::qWaitFor(active, 1000);
    }
    (void)QTest::qWaitFor(active, 30000);
    return false;
}
inline constexpr const char* kNoKeyboardFocus = "the compositor gives the window no keyboard focus";

// An input method's event: `preedit` being composed, `commit` committed.
inline void SendInputMethodEvent(QWidget* widget, const QString& preedit, const QString& commit) {
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(widget, &event);
}

// Whether this Qt speaks AT-SPI, where the window answers its bridge's faults.
inline constexpr bool kAtSpi = QT_CONFIG(accessibility_atspi_bridge);

inline QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface == nullptr) {
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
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
