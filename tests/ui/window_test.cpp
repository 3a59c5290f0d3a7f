// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The main window driven through its real controls on the offscreen platform.
#include <QAbstractItemView>
#include <QAccessible>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#if ORVANE_TEST_ICU
#include <unicode/translit.h>
#include <unicode/unistr.h>
#endif

#include "engine/species.h"
#include "tests/support/testsupport.h"
#include "ui/language.h"
#include "ui/namesearch.h"
#include "ui/specieslist.h"

using orvane::testing::Accessible;
using orvane::testing::DvRow;
using orvane::testing::Indexed;
using orvane::testing::kBulbasaurAt10;
using orvane::testing::kBulbasaurAt10Wild;
using orvane::testing::kBulbasaurAt20;
using orvane::testing::kBulbasaurNarrowed;
using orvane::testing::kDvArrays;
using orvane::testing::Rows;
using orvane::testing::WindowFixture;
using orvane::testing::WindowState;

namespace {

QString AccessibleName(QObject* object) {
    return Accessible(object)->text(QAccessible::Name);
}

QString AccessibleDescription(QObject* object) {
    return Accessible(object)->text(QAccessible::Description);
}

// What assistive technology is told of the window's announcements: the
// announcer is shown again for each one, which clients receive as a
// notification being shown, with its role and name as they are then.
class Announcements : public QObject {
public:
    explicit Announcements(QWidget* announcer) : announcer_(announcer) { announcer->installEventFilter(this); }

    // "role: name" of each announcement since the last call.
    QStringList take() { return std::exchange(seen_, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == announcer_ && event->type() == QEvent::Show) {
            QAccessibleInterface* iface = Accessible(announcer_);
            seen_ << (iface->role() == QAccessible::Notification ? QStringLiteral("notification: ")
                                                                 : QStringLiteral("other: ")) +
                         iface->text(QAccessible::Name);
        }
        return false;
    }

private:
    QWidget* announcer_;
    QStringList seen_;
};

// Wayland leaves the keyboard to the compositor: a program cannot activate
// its own window, and a compositor without a keyboard (weston's headless
// backend) activates none. What needs the keyboard's focus is checked where
// the window has it. Elsewhere the window manager activates the window once
// it has framed it, which on a busy machine comes well after the window is
// shown: it waits for that (and what follows fails if it never comes).
bool NoKeyboardFocus(const QWidget* window) {
    const auto active = [window] { return window->windowHandle()->isActive(); };
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return !QTest::qWaitFor(active, 1000);
    }
    (void)QTest::qWaitFor(active, 30000);
    return false;
}
const char* const kNoKeyboardFocus = "the compositor gives the window no keyboard focus";

// The species list's clock, which a test moves on: typing runs at full speed
// and every pause is exactly as long as the test says.
class TypingClock {
public:
    void install(QComboBox* list) {
        auto* species = dynamic_cast<orvane::SpeciesList*>(list);
        if (species == nullptr) {
            qFatal("the species list is no SpeciesList");
        }
        species->setClock([this] { return now_; });
    }
    void wait(qint64 milliseconds) { now_ += milliseconds; }

private:
    qint64 now_ = 0;
};

// A person's typing pace, well within the list's pause.
constexpr int kTypingPace = 250;  // milliseconds between keys

// The list's pause: a second, or the desktop's keyboard input interval if
// that is longer.
int TypingPause() {
    return std::max(1000, QApplication::keyboardInputInterval());
}

// The keys a typing step may name, as "<Down>", and the text each carries.
struct NamedKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
};
const std::array<NamedKey, 10> kNamedKeys = {{
    {"<Down>", Qt::Key_Down, Qt::NoModifier, ""},
    {"<Home>", Qt::Key_Home, Qt::NoModifier, ""},
    {"<Space>", Qt::Key_Space, Qt::NoModifier, " "},
    {"<Alt+P>", Qt::Key_P, Qt::AltModifier, "p"},
    {"<Shift>", Qt::Key_Shift, Qt::NoModifier, ""},
    {"<Control>", Qt::Key_Control, Qt::NoModifier, ""},
    {"<Meta>", Qt::Key_Meta, Qt::NoModifier, ""},
    {"<AltGr>", Qt::Key_AltGr, Qt::NoModifier, ""},
    {"<Caps Lock>", Qt::Key_CapsLock, Qt::NoModifier, ""},
    {"<Dead acute>", Qt::Key_Dead_Acute, Qt::NoModifier, ""},
}};

// The text that reaches a widget: that of its key presses and what input
// methods commit to it.
class TypedText : public QObject {
public:
    explicit TypedText(QWidget* widget) { widget->installEventFilter(this); }
    [[nodiscard]] const QString& text() const { return text_; }
    [[nodiscard]] int shiftReleases() const { return shiftReleases_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            text_ += static_cast<QKeyEvent*>(event)->text();
        } else if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift) {
            ++shiftReleases_;
        } else if (event->type() == QEvent::InputMethod) {
            text_ += static_cast<QInputMethodEvent*>(event)->commitString();
        }
        return false;
    }

private:
    QString text_;
    int shiftReleases_ = 0;
};

void SendInputMethodEvent(QWidget* list, const QString& preedit, const QString& commit) {
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(list, &event);
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { openIn(orvane::Language::English); }
    void cleanup() {
        f.close();
        orvane::i18n::Use(orvane::Language::English);
        QApplication::setFont(defaultFont_);
        QApplication::setKeyboardInputInterval(keyboardInputInterval_);
    }
    void initTestCase() {
        defaultFont_ = QApplication::font();
        keyboardInputInterval_ = QApplication::keyboardInputInterval();
    }

    void startState();
    void speciesListHoldsTheTableInOrder();
    void pickingASpeciesChangesNothingElse();
    void dvLabelsShowTheirNumbers();
    void tabVisitsTheControlsInOrder();
    void tabIntoAnOptionButtonShowsItsFocus();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterInATextBoxDoesNothing();
    void enterWithAModifierOrRepeatedPressesOnce();
    void typingANameSelectsIt_data();
    void typingANameSelectsIt();
    void aPauseStartsANewName();
    void howLongAPauseIs_data();
    void howLongAPauseIs();
    void typingANameInEveryLanguage_data();
    void typingANameInEveryLanguage();
    void aWholeNameWinsOverALongerOne_data();
    void aWholeNameWinsOverALongerOne();
    void theSexAsEachLanguageSaysIt_data();
    void theSexAsEachLanguageSaysIt();
    void separatorsAndApostrophesAreOptional_data();
    void separatorsAndApostrophesAreOptional();
    void romajiAsAJapanesePlayerTypesIt_data();
    void romajiAsAJapanesePlayerTypesIt();
    void theKoreanGamesOwnNames_data();
    void theKoreanGamesOwnNames();
    void everyNameTypedWholeSelectsItsRow_data();
    void everyNameTypedWholeSelectsItsRow();
    void everyJapaneseNameTypedAsItsRomaji();
    void keysWhileTypingAName_data();
    void keysWhileTypingAName();
    void theClosedListTakesInputMethodText();
    void theClosedListShowsWhatIsComposed();
    void theInputMethodFollowsTheComposedText();
    void realKeysOnX_data();
    void realKeysOnX();
    void keysThatOpenTheSpeciesList_data();
    void keysThatOpenTheSpeciesList();
    void freshCalculationThenNarrowing();
    void numbersAnInputMethodTypesFullWidth_data();
    void numbersAnInputMethodTypesFullWidth();
    void narrowingRightAfterStartShowsNothing();
    void fullyTrainedRightAfterStart();
    void refusedRequestShowsItsMessageAndChangesNothing_data();
    void refusedRequestShowsItsMessageAndChangesNothing();
    void realMessageBox();
    void simpleAndComplexModes();
    void recalculateSwitch();
    void optionButtonsAreOneExclusiveGroup();
    void optionButtonsAreARadioPairToAssistiveTechnology();
    void arrowKeysMoveBetweenTheOptionButtons();
    void resetInEveryMode_data();
    void resetInEveryMode();
    void accessibleNames();
    void rowSummariesAndAnnouncements();
    void optionsMenuByKeyboard();
    void altOOpensTheOptionsMenuAndChangesNothingElse();
    void aFixedSizeWindowCanBeMaximisedOnWayland();
    void theMaximisedWindowFillsItsSurface();
    void theMaximiseButtonClickedWithAPointer();
    void theMessageBoxMaximisedWithAPointer();
    void theMaximisedMessageBoxFillsItsSurface();

private:
    void visitsInTabOrder(const QStringList& expected);
    void openIn(orvane::Language language);
    void typeAtPace(const QString& text);
    void type(const QStringList& steps);
    void typedSelects();

    WindowFixture f;
    TypingClock clock_;
    QFont defaultFont_;
    int keyboardInputInterval_ = 0;
};

void WindowTest::openIn(orvane::Language language) {
    f.close();
    orvane::i18n::Use(language);
    f.open();
    clock_.install(f.species());
}

// Into the species list as QTest's keyClicks types: capitals without a Shift
// press of their own, each key kTypingPace after the last.
void WindowTest::typeAtPace(const QString& text) {
    for (const QChar c : text) {
        clock_.wait(kTypingPace);
        QTest::keyClick(f.species(), c.toLatin1());
    }
}

// Types into the species list as a person would, each key or input method
// event kTypingPace after the last: "wait N" waits N milliseconds more; a key
// named as in kNamedKeys is pressed and released; "compose:TEXT" is an input
// method's text being composed, "commit:TEXT" the text it commits, "commit:A
// compose:B" both in one event; any other step is typed key by key, each capital with a Shift press of its own as a
// keyboard sends it, other characters beyond ASCII as key events that carry
// only their text.
void WindowTest::type(const QStringList& steps) {
    QWidget* list = f.species();
    for (const QString& step : steps) {
        const auto* named = std::find_if(kNamedKeys.begin(), kNamedKeys.end(),
                                         [&](const NamedKey& k) { return step == QLatin1String(k.name); });
        if (step.startsWith(QLatin1String("wait "))) {
            clock_.wait(step.mid(5).toInt());
        } else if (step.startsWith(QLatin1String("compose:"))) {
            clock_.wait(kTypingPace);
            SendInputMethodEvent(list, step.mid(8), {});
        } else if (step.startsWith(QLatin1String("commit:"))) {
            clock_.wait(kTypingPace);
            const QStringList parts = step.mid(7).split(QStringLiteral(" compose:"));
            SendInputMethodEvent(list, parts.value(1), parts[0]);
        } else if (named != kNamedKeys.end()) {
            clock_.wait(kTypingPace);
            QTest::sendKeyEvent(QTest::Click, list, named->key, QString::fromLatin1(named->text), named->modifiers);
        } else {
            for (const QChar c : step) {
                clock_.wait(kTypingPace);
                if (c.unicode() < 0x20 || c.unicode() >= 0x7f) {
                    QTest::sendKeyEvent(QTest::Click, list, Qt::Key_unknown, QString(c), Qt::NoModifier);
                } else if (c.isUpper()) {
                    // QTest sends a Shift press of its own as well.
                    QTest::keyPress(list, Qt::Key_Shift);
                    QTest::keyClick(list, c.toLatin1(), Qt::ShiftModifier);
                    QTest::keyRelease(list, Qt::Key_Shift, Qt::ShiftModifier);
                } else {
                    QTest::keyClick(list, c.toLatin1());
                }
            }
        }
    }
}

void WindowTest::startState() {
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Orvane"));
    QCOMPARE(f.species()->currentIndex(), -1);
    QCOMPARE(f.species()->currentText(), QString());
    QVERIFY(!f.species()->isEditable());
    const WindowState start = f.state();
    QCOMPARE(start.level, QString());
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(start.stats[k], QString());
        QVERIFY(f.stat(k)->isEnabled());
        QCOMPARE(start.efforts[k], QStringLiteral("2"));
        QVERIFY(!start.effortEnabled[k]);
    }
    QCOMPARE(start.rows, Rows{});
    QVERIFY(start.wild);
    QVERIFY(!start.fullyTrained);
    QVERIFY(start.optionEnabled[0] && start.optionEnabled[1]);
    QCOMPARE(f.option(0)->text(), QStringLiteral("Wild"));
    QCOMPARE(f.option(1)->text(), QStringLiteral("Fully Trained"));
    QVERIFY(!start.recalculateChecked);
    QVERIFY(start.simpleChecked);
    QVERIFY(!start.complexChecked);
    QCOMPARE(start.caption, QStringLiteral("Calculate DV"));
    QCOMPARE(f.reset()->text(), QStringLiteral("Reset"));

    // The captions as shown; the letter after "&" is the mnemonic the toolkit underlines.
    const QList<QAction*> menus = f.window->menuBar()->actions();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus[0]->text(), QStringLiteral("&Options"));
    QCOMPARE(menus[0]->iconText(), QStringLiteral("Options"));
    const QList<QAction*> items = f.find<QMenu>(orvane::objectname::optionsmnu)->actions();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[0]->text(), QStringLiteral("&Recalculate"));
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[1]->objectName(), QStringLiteral("Spacer"));
    QCOMPARE(items[2]->text(), QStringLiteral("&Simple"));
    QCOMPARE(items[3]->text(), QStringLiteral("&Complex"));
    QCOMPARE(items[0]->iconText(), QStringLiteral("Recalculate"));
    QCOMPARE(items[2]->iconText(), QStringLiteral("Simple"));
    QCOMPARE(items[3]->iconText(), QStringLiteral("Complex"));

    const QStringList captions = {"Pokemon", "Level", "DV Possibilities"};
    const QStringList names = {"pokemonlbl", "levellbl", "dvlbl"};
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(f.find<QLabel>(names[i])->text(), captions[i]);
    }
    const QStringList statCaptions = {"Attack", "Defense",       "Special Attack", "Special Defense",
                                      "Speed",  "Ability Value", "Effort Points"};
    for (int i = 0; i < statCaptions.size(); ++i) {
        QCOMPARE(f.find<QLabel>(Indexed(orvane::objectname::statlbl, i))->text(), statCaptions[i]);
    }
    QVERIFY(f.window->focusWidget() == f.species());
    if (NoKeyboardFocus(f.window.get())) {
        QSKIP(kNoKeyboardFocus);
    }
    QVERIFY(QApplication::focusWidget() == f.species());
}

void WindowTest::speciesListHoldsTheTableInOrder() {
    QCOMPARE(f.species()->count(), 251);
    const auto& names = orvane::SpeciesNames();
    for (int i = 0; i < 251; ++i) {
        QCOMPARE(f.species()->itemText(i).toStdString(), std::string(names[static_cast<std::size_t>(i)]));
    }
    QCOMPARE(f.species()->itemText(0), QStringLiteral("Bulbasaur"));
    QCOMPARE(f.species()->itemText(250), QStringLiteral("Celebi"));
}

void WindowTest::pickingASpeciesChangesNothingElse() {
    WindowState before = f.state();
    QTest::keyClick(f.species(), Qt::Key_Down);  // the keyboard picks the first entry
    QCOMPARE(f.species()->currentText(), QStringLiteral("Bulbasaur"));
    WindowState after = f.state();
    before.species = after.species;
    QCOMPARE(after, before);
    QVERIFY(f.messages.isEmpty());
}

void WindowTest::dvLabelsShowTheirNumbers() {
    // Each row's labels are named after its stat and indexed by the DV.
    const QStringList rows = {"attackdv", "defensedv", "speattdv", "spedefdv", "speeddv"};
    for (int k = 0; k < 5; ++k) {
        for (int d = 0; d < 16; ++d) {
            QCOMPARE(f.dv(k, d)->objectName(), QStringLiteral("%1(%2)").arg(rows[k]).arg(d));
            QCOMPARE(f.dv(k, d)->text(), QString::number(d));
            QVERIFY(f.dv(k, d)->isHidden());
        }
    }
}

void WindowTest::visitsInTabOrder(const QStringList& expected) {
    f.species()->setFocus();
    QStringList names;
    for (int i = 0; i < expected.size(); ++i) {
        names << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(names, expected);
}

void WindowTest::tabVisitsTheControlsInOrder() {
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    const QStringList simple = {"pokemoncmb", "leveltxt",   "Option1(0)", "stattxt(0)", "stattxt(1)", "stattxt(2)",
                                "stattxt(3)", "stattxt(4)", "orvanecmd",  "resetcmd",   "Option1(1)", "pokemoncmb"};
    visitsInTabOrder(simple);

    // Either option button keeps its Tab stop whichever is selected or was focused last.
    f.click(f.option(1));
    QVERIFY(f.option(1)->hasFocus());
    visitsInTabOrder(simple);
    f.click(f.option(0));
    visitsInTabOrder(simple);

    f.action("complexmnu")->trigger();  // effort boxes on, option buttons off
    visitsInTabOrder({"pokemoncmb", "leveltxt", "stattxt(0)", "stattxt(1)", "stattxt(2)", "stattxt(3)", "stattxt(4)",
                      "efforttxt(0)", "efforttxt(1)", "efforttxt(2)", "efforttxt(3)", "efforttxt(4)", "orvanecmd",
                      "resetcmd", "pokemoncmb"});
}

// What the window shows on screen (not a fresh rendering) where a control is.
QImage OnScreen(const QWidget* control) {
    const QPoint at = control->mapTo(control->window(), QPoint(0, 0));
    return control->window()
        ->screen()
        ->grabWindow(control->window()->winId(), at.x(), at.y(), control->width(), control->height())
        .toImage();
}

// Tab into the option button draws the style's focus indicator on it.
void WindowTest::tabIntoAnOptionButtonShowsItsFocus() {
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.level()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(f.level()->hasFocus());
    if (OnScreen(f.option(0)).isNull()) {
        QSKIP("the platform shows no program the screen (Wayland)");
    }
    // Painted now, so that the screen shows the window as it is (on its
    // own, a busy machine may paint it some time after it changed).
    f.window->repaint();
    const QImage unfocused = OnScreen(f.option(0));
    QTest::keyClick(f.level(), Qt::Key_Tab);
    QVERIFY(f.option(0)->hasFocus());
    QTRY_VERIFY2(OnScreen(f.option(0)) != unfocused, "no focus indicator");
}

// Return and the keypad's Enter press the focused command button, as Space does.
void WindowTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

void WindowTest::enterPressesTheFocusedButton() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const auto press = [&](QWidget* button) {
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    };
    f.enter(kBulbasaurAt10);
    press(f.calculate());
    QCOMPARE(f.rows(), kBulbasaurAt10Wild);
    QVERIFY(f.messages.isEmpty());
    press(f.reset());
    QCOMPARE(f.rows(), Rows{});
    QCOMPARE(f.level()->text(), QString());
    press(f.calculate());  // now refused: no level
    QCOMPARE(f.messages, QStringList{QStringLiteral("Please enter a level amount.")});
}

// Return with Ctrl or Alt is the desktop's or the menu's, not the button's;
// a held Return presses once, however often the keyboard repeats it.
void WindowTest::enterWithAModifierOrRepeatedPressesOnce() {
    int presses = 0;
    connect(f.reset(), &QPushButton::clicked, this, [&] { ++presses; });
    f.reset()->setFocus(Qt::TabFocusReason);
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::AltModifier}) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(f.reset(), key, modifier);
        }
    }
    QCOMPARE(presses, 0);
    QTest::sendKeyEvent(QTest::Press, f.reset(), Qt::Key_Return, QString(), Qt::NoModifier);
    for (int i = 0; i < 5; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(f.reset(), &repeat);
    }
    QTest::sendKeyEvent(QTest::Release, f.reset(), Qt::Key_Return, QString(), Qt::NoModifier);
    QCOMPARE(presses, 1);
}

// The window has no default button: Enter in a box calculates nothing.
void WindowTest::enterInATextBoxDoesNothing() {
    f.enter(kBulbasaurAt10);
    f.action("complexmnu")->trigger();
    const WindowState before = f.state();
    const bool keyboard = !NoKeyboardFocus(f.window.get());
    for (QLineEdit* box : {f.level(), f.stat(0), f.effort(4)}) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(keyboard ? box->hasFocus() : f.window->focusWidget() == box);
    }
    QCOMPARE(f.state(), before);
    QVERIFY(f.messages.isEmpty());
    QVERIFY(!f.calculate()->isDefault() && !f.reset()->isDefault());
}

// Typed while the list is closed, a name selects it, whatever it holds.
void WindowTest::typingANameSelectsIt_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected");
    QTest::newRow("a space") << "Nidoran Female"
                             << "Nidoran Female";
    QTest::newRow("a space, in small letters") << "nidoran m"
                                               << "Nidoran Male";
    QTest::newRow("a full stop and a space") << "Mr. Mime"
                                             << "Mr. Mime";
    QTest::newRow("an apostrophe") << "Farfetch'd"
                                   << "Farfetch'd";
    QTest::newRow("a digit") << "Porygon 2"
                             << "Porygon 2";
    QTest::newRow("the first that starts so") << "Pory"
                                              << "Porygon";
    QTest::newRow("no such name keeps the last found") << "Mewtx"
                                                       << "Mewtwo";
    QTest::newRow("a name that starts so, not one that holds it") << "Do"
                                                                  << "Doduo";
}

void WindowTest::typingANameSelectsIt() {
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    WindowState before = f.state();
    typeAtPace(typed);
    QVERIFY2(QApplication::activePopupWidget() == nullptr, "the list opened");
    QCOMPARE(f.species()->currentText(), selected);
    WindowState after = f.state();
    before.species = after.species;
    QCOMPARE(after, before);
}

// After a pause the next key starts a new name; the same letter again and
// again steps through the names that start with it.
void WindowTest::aPauseStartsANewName() {
    typeAtPace(QStringLiteral("Nid"));
    QCOMPARE(f.species()->currentText(), QStringLiteral("Nidoran Female"));
    clock_.wait(TypingPause() + 200);
    typeAtPace(QStringLiteral("Psy"));
    QCOMPARE(f.species()->currentText(), QStringLiteral("Psyduck"));
    clock_.wait(TypingPause() + 200);
    typeAtPace(QStringLiteral("ccc"));
    QCOMPARE(f.species()->currentText(), QStringLiteral("Charizard"));  // Charmander, Charmeleon, Charizard
}

// "P", a pause, "s": the same name (Psyduck) or a new one (Squirtle).
void WindowTest::howLongAPauseIs_data() {
    QTest::addColumn<int>("desktopInterval");  // the desktop's keyboard input interval; 0: as it is
    QTest::addColumn<int>("pause");
    QTest::addColumn<QString>("selected");
    QTest::newRow("a typing pace") << 0 << kTypingPace << "Psyduck";
    QTest::newRow("a second") << 0 << 1000 << "Psyduck";
    QTest::newRow("longer than a second") << 0 << 1001 << "Squirtle";
    QTest::newRow("a shorter desktop interval leaves a second") << 200 << 1001 << "Squirtle";
    QTest::newRow("within a longer desktop interval") << 3000 << 3000 << "Psyduck";
    QTest::newRow("longer than a longer desktop interval") << 3000 << 3001 << "Squirtle";
}

void WindowTest::howLongAPauseIs() {
    QFETCH(int, desktopInterval);
    QFETCH(int, pause);
    QFETCH(QString, selected);
    if (desktopInterval > 0) {
        QApplication::setKeyboardInputInterval(desktopInterval);
    }
    QVERIFY(QApplication::keyboardInputInterval() < 1000 || desktopInterval > 0);
    typeAtPace(QStringLiteral("P"));
    QCOMPARE(f.species()->currentText(), QStringLiteral("Pidgey"));
    clock_.wait(pause - kTypingPace);  // typeAtPace waits the pace itself
    typeAtPace(QStringLiteral("s"));
    QCOMPARE(f.species()->currentText(), selected);
}

// In each language a name is found as its players type it: with or without
// its accents, in any letter case, through a keyboard with real Shift
// presses or through an input method; Japanese names also in hiragana,
// half-width katakana or Latin letters.
void WindowTest::typingANameInEveryLanguage_data() {
    using orvane::Language;
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("steps");  // as type() takes them
    QTest::addColumn<QString>("selected");
    const auto row = [](const char* name, Language language, const QStringList& steps, const char* selected) {
        QTest::newRow(name) << static_cast<int>(language) << steps << QString::fromUtf8(selected);
    };
    row("en: capitals with Shift", Language::English, {"Nidoran Male"}, "Nidoran Male");
    row("en: Shift after a full stop", Language::English, {"Mr. Mime"}, "Mr. Mime");
    row("en: Shift for an apostrophe's name", Language::English, {"Farfetch'd"}, "Farfetch'd");

    row("ja: katakana", Language::Japanese, {"ヒトカゲ"}, "ヒトカゲ");
    row("ja: hiragana", Language::Japanese, {"ひとかげ"}, "ヒトカゲ");
    row("ja: hiragana with a small kana", Language::Japanese, {"ふぁいやー"}, "ファイヤー");
    row("ja: committed hiragana with small kana", Language::Japanese, {"commit:きゃたぴー"}, "キャタピー");
    row("ja: half-width katakana", Language::Japanese, {"ﾋﾄﾃﾞﾏﾝ"}, "ヒトデマン");
    row("ja: romanised", Language::Japanese, {"hitokage"}, "ヒトカゲ");
    row("ja: romanised, with Shift", Language::Japanese, {"Porygon2"}, "ポリゴン２");
    row("ja: a digit for the full-width one", Language::Japanese, {"ポリゴン2"}, "ポリゴン２");
    row("ja: a kana is not its voiced kana", Language::Japanese, {"ハ"}, "ハクリュー");
    row("ja: a kana keeps its voicing mark", Language::Japanese, {"ピ"}, "ピジョン");
    row("ja: committed katakana", Language::Japanese, {"compose:ひとかげ", "commit:ヒトカゲ"}, "ヒトカゲ");
    row("ja: committed hiragana", Language::Japanese, {"compose:ぴかちゅう", "commit:ぴかちゅう"}, "ピカチュウ");
    row("ja: composing keeps the name going", Language::Japanese,
        {"commit:ピ", "wait 600", "compose:っ", "wait 600", "compose:っぴ", "wait 600", "commit:ッピ"}, "ピッピ");
    row("ja: what is composed selects nothing", Language::Japanese, {"compose:ひとかげ"}, "");

    row("de", Language::German, {"Bisasam"}, "Bisasam");
    row("de: in small letters", Language::German, {"glumanda"}, "Glumanda");
    row("de: a digit", Language::German, {"Porygon2"}, "Porygon2");
    // A Japanese name's romanisation ("Zenigame", Squirtle) is no name in the
    // other languages: "zeni" finds what starts with "z" there.
    row("de: no romanised Japanese names", Language::German, {"zeni"}, "Zubat");
    row("fr: no romanised Japanese names", Language::French, {"zeni"}, "Zarbi");
    row("it: no romanised Japanese names", Language::Italian, {"zeni"}, "Zubat");
    row("es: no romanised Japanese names", Language::Spanish, {"zeni"}, "Zubat");
    // In Korean Latin letters find the English name: "z" finds Zubat, and "zeni" no more.
    row("ko: no romanised Japanese names", Language::Korean, {"zeni"}, "주뱃");

    row("fr: with its accent", Language::French, {"Salamèche"}, "Salamèche");
    row("fr: without its accent", Language::French, {"Salameche"}, "Salamèche");
    row("fr: without its accents", Language::French, {"Melofee"}, "Mélofée");
    row("fr: in capitals", Language::French, {"SALAMECHE"}, "Salamèche");
    row("fr: a small letter for an accented capital", Language::French, {"électhor"}, "Électhor");
    row("fr: accents through dead keys", Language::French, {"M", "<Dead acute>", "élof", "<Dead acute>", "ée"},
        "Mélofée");
    row("fr: Shift after a full stop", Language::French, {"M. Mime"}, "M. Mime");

    row("it: Shift after a full stop", Language::Italian, {"Mr. Mime"}, "Mr. Mime");
    row("it: a plain apostrophe", Language::Italian, {"Farfetch'd"}, "Farfetch’d");
    row("es: a name's symbol left out", Language::Spanish, {"Nidoran"}, "Nidoran♀");
    row("es: Shift after a full stop", Language::Spanish, {"Mr. Mime"}, "Mr. Mime");

    row("ko: committed", Language::Korean, {"commit:파이리"}, "파이리");
    row("ko: committed syllable by syllable", Language::Korean,
        {"compose:ㅍ", "compose:피", "commit:피 compose:ㅋ", "compose:카", "commit:카 compose:ㅊ", "compose:츄",
         "commit:츄"},
        "피카츄");
    row("ko: as key events", Language::Korean, {"피카츄"}, "피카츄");
}

void WindowTest::typingANameInEveryLanguage() {
    typedSelects();
}

// The body of the tests whose rows say a language, the steps typed as type()
// takes them, and the item then selected.
void WindowTest::typedSelects() {
    QFETCH(int, language);
    QFETCH(QStringList, steps);
    QFETCH(QString, selected);
    openIn(static_cast<orvane::Language>(language));
    WindowState before = f.state();
    type(steps);
    QVERIFY2(QApplication::activePopupWidget() == nullptr, "the list opened");
    QCOMPARE(f.species()->currentText(), selected);
    WindowState after = f.state();
    before.species = after.species;
    QCOMPARE(after, before);
}

namespace {

// The columns of the tests that typedSelects() runs, and a row of them.
void TypedSelectsColumns() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("steps");  // as type() takes them
    QTest::addColumn<QString>("selected");
}

void TypedSelectsRow(const char* name, orvane::Language language, const QStringList& steps, const char* selected) {
    QTest::newRow(name) << static_cast<int>(language) << steps << QString::fromUtf8(selected);
}

}  // namespace

// What has been typed is a whole name: that name, though a longer one that
// starts with it comes first; typing on reaches the longer one.
void WindowTest::aWholeNameWinsOverALongerOne_data() {
    using orvane::Language;
    TypedSelectsColumns();
    const auto row = TypedSelectsRow;
    row("en: Mew, not Mewtwo", Language::English, {"Mew"}, "Mew");
    row("en: typing on reaches Mewtwo", Language::English, {"Mewt"}, "Mewtwo");
    row("en: Pidgeot, not Pidgeotto", Language::English, {"Pidgeot"}, "Pidgeot");
    row("en: typing on reaches Pidgeotto", Language::English, {"Pidgeott"}, "Pidgeotto");
    row("en: in small letters", Language::English, {"pidgeot"}, "Pidgeot");
    row("fr: Mélo, not Mélofée", Language::French, {"Mélo"}, "Mélo");
    row("fr: without its accent", Language::French, {"Melo"}, "Mélo");
    row("fr: typing on reaches Mélofée", Language::French, {"Melof"}, "Mélofée");
    row("ja: サンダー, not サンダース", Language::Japanese, {"サンダー"}, "サンダー");
    row("ja: typing on reaches サンダース", Language::Japanese, {"サンダース"}, "サンダース");
    row("ja: in hiragana", Language::Japanese, {"さんだー"}, "サンダー");
    row("ja: ミュウ, not ミュウツー", Language::Japanese, {"ミュウ"}, "ミュウ");
    row("ja: through an input method", Language::Japanese,
        {"compose:み", "compose:みゅ", "compose:みゅう", "commit:ミュウ"}, "ミュウ");
    row("ja: committed kana by kana", Language::Japanese, {"commit:ミュ", "commit:ウ"}, "ミュウ");
    row("ja: typing on reaches ミュウツー", Language::Japanese, {"commit:ミュウ", "commit:ツ"}, "ミュウツー");
    row("ko: 뮤, not 뮤츠", Language::Korean, {"뮤"}, "뮤");
    row("ko: committed", Language::Korean, {"compose:ㅁ", "compose:뮤", "commit:뮤"}, "뮤");
    row("ko: typing on reaches 뮤츠", Language::Korean, {"commit:뮤", "commit:츠"}, "뮤츠");
    row("ko: 삐, not 삐삐", Language::Korean, {"commit:삐"}, "삐");
    row("ko: 삐삐", Language::Korean, {"commit:삐", "commit:삐"}, "삐삐");
}

void WindowTest::aWholeNameWinsOverALongerOne() {
    typedSelects();
}

// Nidoran's sex in the language's own letter or word after the name, with or
// without a space, and by its sign.
void WindowTest::theSexAsEachLanguageSaysIt_data() {
    using orvane::Language;
    TypedSelectsColumns();
    const auto row = TypedSelectsRow;
    row("en: the sign", Language::English, {"Nidoran♂"}, "Nidoran Male");
    row("en: the letter", Language::English, {"Nidoran f"}, "Nidoran Female");
    row("de: m", Language::German, {"Nidoran m"}, "Nidoran♂");
    row("de: m without the space", Language::German, {"nidoranm"}, "Nidoran♂");
    row("de: w", Language::German, {"Nidoran w"}, "Nidoran♀");
    row("de: männlich", Language::German, {"Nidoran männlich"}, "Nidoran♂");
    row("de: mannlich", Language::German, {"Nidoran mannlich"}, "Nidoran♂");
    row("de: weiblich", Language::German, {"Nidoran weiblich"}, "Nidoran♀");
    row("de: the sign", Language::German, {"Nidoran♂"}, "Nidoran♂");
    row("fr: m", Language::French, {"Nidoran m"}, "Nidoran♂");
    row("fr: mâle", Language::French, {"Nidoran mâle"}, "Nidoran♂");
    row("fr: male", Language::French, {"Nidoranmale"}, "Nidoran♂");
    row("fr: f", Language::French, {"Nidoran f"}, "Nidoran♀");
    row("fr: femelle", Language::French, {"Nidoran femelle"}, "Nidoran♀");
    row("it: m", Language::Italian, {"Nidoran m"}, "Nidoran♂");
    row("it: maschio", Language::Italian, {"Nidoran maschio"}, "Nidoran♂");
    row("it: f", Language::Italian, {"Nidoranf"}, "Nidoran♀");
    row("it: femmina", Language::Italian, {"Nidoran femmina"}, "Nidoran♀");
    row("es: m", Language::Spanish, {"Nidoran m"}, "Nidoran♂");
    row("es: macho", Language::Spanish, {"Nidoran macho"}, "Nidoran♂");
    row("es: h", Language::Spanish, {"Nidoran h"}, "Nidoran♀");
    row("es: hembra", Language::Spanish, {"Nidoranhembra"}, "Nidoran♀");
    row("es: the sign", Language::Spanish, {"Nidoran♂"}, "Nidoran♂");
    row("ja: オス", Language::Japanese, {"ニドランオス"}, "ニドラン♂");
    row("ja: めす in hiragana", Language::Japanese, {"commit:にどらん", "commit:めす"}, "ニドラン♀");
    row("ja: osu in romaji", Language::Japanese, {"nidoran osu"}, "ニドラン♂");
    row("ja: mesu in romaji", Language::Japanese, {"Nidoranmesu"}, "ニドラン♀");
    row("ja: the sign", Language::Japanese, {"ニドラン♂"}, "ニドラン♂");
    row("ko: 수", Language::Korean, {"commit:니드런", "commit:수"}, "니드런♂");
    row("ko: 암 after a space", Language::Korean, {"commit:니드런", "commit:\u3000", "commit:암"}, "니드런♀");
    row("ko: 수컷", Language::Korean, {"니드런수컷"}, "니드런♂");
    row("ko: the sign", Language::Korean, {"니드런♂"}, "니드런♂");
}

void WindowTest::theSexAsEachLanguageSaysIt() {
    typedSelects();
}

// Spaces, hyphens, full stops and both apostrophes may be typed or left out.
void WindowTest::separatorsAndApostrophesAreOptional_data() {
    using orvane::Language;
    TypedSelectsColumns();
    const auto row = TypedSelectsRow;
    row("en: no hyphen", Language::English, {"hooh"}, "Ho-oh");
    row("en: a space for the hyphen", Language::English, {"Ho Oh"}, "Ho-oh");
    row("en: no space before the digit", Language::English, {"Porygon2"}, "Porygon 2");
    row("en: the whole shorter name", Language::English, {"Porygon"}, "Porygon");
    row("en: no full stop", Language::English, {"Mr Mime"}, "Mr. Mime");
    row("en: neither full stop nor space", Language::English, {"mrmime"}, "Mr. Mime");
    row("en: no apostrophe", Language::English, {"Farfetchd"}, "Farfetch'd");
    row("en: the typographic apostrophe", Language::English, {"Farfetch’d"}, "Farfetch'd");
    row("de: a space for the hyphen", Language::German, {"Ho Oh"}, "Ho-Oh");
    row("de: no hyphen", Language::German, {"HoOh"}, "Ho-Oh");
    row("fr: no full stop", Language::French, {"M Mime"}, "M. Mime");
    row("fr: nothing between", Language::French, {"MMime"}, "M. Mime");
    row("it: no apostrophe", Language::Italian, {"Farfetchd"}, "Farfetch’d");
    row("es: a space before the digit", Language::Spanish, {"Porygon 2"}, "Porygon2");
    row("es: a committed full-width space", Language::Spanish, {"commit:Ho", "commit:\u3000", "commit:Oh"}, "Ho-Oh");
    row("ja: a space before the digit", Language::Japanese, {"commit:ポリゴン", "commit:\u3000", "commit:２"},
        "ポリゴン２");
}

void WindowTest::separatorsAndApostrophesAreOptional() {
    typedSelects();
}

// Latin letters in the Japanese window: a kana name's romaji as an input
// method reads it, the usual romanisation, and else the English name.
void WindowTest::romajiAsAJapanesePlayerTypesIt_data() {
    using orvane::Language;
    TypedSelectsColumns();
    const auto row = TypedSelectsRow;
    const Language ja = Language::Japanese;
    row("the usual romanisation", ja, {"Lizardo"}, "リザード");
    row("the usual romanisation, Kamex", ja, {"kamex"}, "カメックス");
    row("the English name", ja, {"charmander"}, "ヒトカゲ");
    if (!orvane::ReadsRomaji()) {
        return;
    }
    row("a doubled vowel", ja, {"rizaado"}, "リザード");
    row("a hyphen for the long vowel", ja, {"riza-do"}, "リザード");
    row("a long vowel left out reads as no name: the one found stays", ja, {"rizado"}, "リザード");
    row("a doubled consonant", ja, {"kamekkusu"}, "カメックス");
    row("gengaa", ja, {"gengaa"}, "ゲンガー");
    row("nn", ja, {"genngaa"}, "ゲンガー");
    row("a final nn", ja, {"porigonn"}, "ポリゴン");
    row("a final n", ja, {"porigon"}, "ポリゴン");
    row("a digit after n", ja, {"porigon2"}, "ポリゴン２");
    row("small kana", ja, {"myuutsuu"}, "ミュウツー");
    row("small kana, hyphens", ja, {"myu-tsu-"}, "ミュウツー");
    row("a whole name before a longer one", ja, {"sandaa"}, "サンダー");
    row("the longer one", ja, {"sandaasu"}, "サンダース");
    row("ou for おう", ja, {"houou"}, "ホウオウ");
    row("oo for おう", ja, {"hoooo"}, "ホウオウ");
    row("o- for おう", ja, {"ho-o-"}, "ホウオウ");
    row("oo for おー", ja, {"hoohoo"}, "ホーホー");
    row("ou for おー", ja, {"houhou"}, "ホーホー");
    row("Hepburn fu, shi", ja, {"fushigidane"}, "フシギダネ");
    row("Kunrei hu, si", ja, {"husigidane"}, "フシギダネ");
    row("Hepburn chi", ja, {"chikoriita"}, "チコリータ");
    row("Kunrei ti", ja, {"tikoriita"}, "チコリータ");
    row("Hepburn cha", ja, {"pikachuu"}, "ピカチュウ");
    row("Kunrei tya", ja, {"pikatyuu"}, "ピカチュウ");
    row("Hepburn tsu", ja, {"tsubotsubo"}, "ツボツボ");
    row("Kunrei tu", ja, {"tubotubo"}, "ツボツボ");
    row("Hepburn ji", ja, {"jugon"}, "ジュゴン");
    row("Kunrei zi", ja, {"zyugon"}, "ジュゴン");
    row("in capitals", ja, {"RIZAADO"}, "リザード");
    row("committed in full-width letters", ja, {"commit:ｒｉｚａａｄｏ"}, "リザード");
    row("a consonant waiting for its vowel", ja, {"rizaad"}, "リザード");
    row("a doubled consonant waiting for its vowel", ja, {"kamekk"}, "カメックス");
    row("nn before a vowel", ja, {"nidorannosu"}, "ニドラン♂");
    row("n' before a vowel", ja, {"nidoran'osu"}, "ニドラン♂");
    row("hiragana with the doubled vowel", ja, {"りざあど"}, "リザード");
}

void WindowTest::romajiAsAJapanesePlayerTypesIt() {
    typedSelects();
}

// The Korean Gold and Silver's names, shown and typed, and the later games'
// names of the same two species.
void WindowTest::theKoreanGamesOwnNames_data() {
    using orvane::Language;
    TypedSelectsColumns();
    const auto row = TypedSelectsRow;
    row("#61 as the games call it", Language::Korean, {"commit:수륙챙이"}, "수륙챙이");
    row("#61 as the later games call it", Language::Korean, {"commit:슈륙챙이"}, "수륙챙이");
    row("#114 as the games call it", Language::Korean, {"commit:덩구리"}, "덩구리");
    row("#114 as the later games call it", Language::Korean, {"commit:덩쿠", "commit:리"}, "덩구리");
    row("the English name", Language::Korean, {"charmander"}, "파이리");
}

void WindowTest::theKoreanGamesOwnNames() {
    QCOMPARE(f.species()->itemText(60), QStringLiteral("Poliwhirl"));
    typedSelects();
    QCOMPARE(f.species()->itemText(60), QStringLiteral("수륙챙이"));
    QCOMPARE(f.species()->itemText(113), QStringLiteral("덩구리"));
}

// Every name of every language, committed whole, selects its own row, and so
// does in Japanese its hiragana: no name is folded into another.
void WindowTest::everyNameTypedWholeSelectsItsRow_data() {
    QTest::addColumn<int>("language");
    for (std::size_t i = 0; i < orvane::kLanguageCount; ++i) {
        QTest::newRow(orvane::kLanguageCodes[i].data()) << static_cast<int>(i);
    }
}

void WindowTest::everyNameTypedWholeSelectsItsRow() {
    QFETCH(int, language);
    openIn(static_cast<orvane::Language>(language));
    const auto& names = orvane::SpeciesNames(static_cast<orvane::Language>(language));
    for (int row = 0; row < 251; ++row) {
        QString name = QString::fromUtf8(names[static_cast<std::size_t>(row)]);
        if (language == static_cast<int>(orvane::Language::Japanese) && row % 2 == 1) {
            // Every other name as hiragana.
            for (QChar& c : name) {
                if (c.unicode() >= u'\u30a1' && c.unicode() <= u'\u30f6') {
                    c = QChar(static_cast<char16_t>(c.unicode() - 0x60));
                }
            }
        }
        clock_.wait(TypingPause() + 1);
        SendInputMethodEvent(f.species(), {}, name);
        QVERIFY2(f.species()->currentIndex() == row,
                 qPrintable(name + QStringLiteral(" selects ") + f.species()->currentText()));
    }
}

// Every Japanese name typed as the romaji that ICU makes of it, with each
// long vowel as the doubled vowel and as "-", selects its own row.
void WindowTest::everyJapaneseNameTypedAsItsRomaji() {
#if ORVANE_TEST_ICU
    openIn(orvane::Language::Japanese);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Transliterator> latin(
        icu::Transliterator::createInstance("Katakana-Latin", UTRANS_FORWARD, status));
    QVERIFY(U_SUCCESS(status));
    const auto& names = orvane::SpeciesNames(orvane::Language::Japanese);
    QStringList failed;
    for (int row = 0; row < 251; ++row) {
        icu::UnicodeString text = icu::UnicodeString::fromUTF8(names[static_cast<std::size_t>(row)].data());
        latin->transliterate(text);
        std::string utf8;
        text.toUTF8String(utf8);
        // ICU writes a long vowel with a macron, "rizādo", and a small kana
        // alone with a tilde: typed as "~" it is no letter.
        const QString romanised = QString::fromStdString(utf8).normalized(QString::NormalizationForm_D);
        QString doubled;
        QString hyphened;
        for (const QChar c : romanised) {
            if (c == u'\u0304') {
                doubled += doubled.back();
                hyphened += u'-';
            } else if (c != u'~') {
                doubled += c;
                hyphened += c;
            }
        }
        for (const QString& typed : {doubled, hyphened}) {
            clock_.wait(TypingPause() + 1);
            type({typed});
            if (f.species()->currentIndex() != row) {
                failed << typed + QStringLiteral(" selects ") + f.species()->currentText();
            }
        }
    }
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(QStringLiteral(", "))));
#else
    QSKIP("built without ICU");
#endif
}

// A key that only changes the next one keeps the name going; a list key, and
// a letter with Alt, end it; Space opens the list when no name is being typed.
void WindowTest::keysWhileTypingAName_data() {
    QTest::addColumn<QStringList>("steps");  // as type() takes them
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("opened");
    QTest::newRow("Shift") << QStringList{"M", "<Shift>", "r. Mime"} << "Mr. Mime" << false;
    QTest::newRow("Control") << QStringList{"M", "<Control>", "r. Mime"} << "Mr. Mime" << false;
    QTest::newRow("Meta") << QStringList{"M", "<Meta>", "r. Mime"} << "Mr. Mime" << false;
    QTest::newRow("AltGr") << QStringList{"M", "<AltGr>", "r. Mime"} << "Mr. Mime" << false;
    QTest::newRow("Caps Lock") << QStringList{"M", "<Caps Lock>", "r. Mime"} << "Mr. Mime" << false;
    QTest::newRow("Down ends the name") << QStringList{"Ch", "<Down>", "i"} << "Ivysaur" << false;
    QTest::newRow("Home ends the name") << QStringList{"Ch", "<Home>", "i"} << "Ivysaur" << false;
    QTest::newRow("a letter with Alt ends the name") << QStringList{"<Alt+P>", "i"} << "Ivysaur" << false;
    QTest::newRow("Space in a name") << QStringList{"Mr.", "<Space>", "M"} << "Mr. Mime" << false;
    QTest::newRow("Space once a list key ended the name")
        << QStringList{"N", "<Down>", "<Space>"} << "Nidorina" << true;
    QTest::newRow("a committed space with no name typed") << QStringList{"commit:\u3000"} << "" << true;
    QTest::newRow("a committed space in a name")
        << QStringList{"commit:Mr.", "commit:\u3000", "commit:M"} << "Mr. Mime" << false;
}

void WindowTest::keysWhileTypingAName() {
    QFETCH(QStringList, steps);
    QFETCH(QString, selected);
    QFETCH(bool, opened);
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    type(steps);
    const bool open = f.species()->view()->isVisible();
    f.species()->hidePopup();
    QCOMPARE(open, opened);
    QCOMPARE(f.species()->currentText(), selected);
}

// The closed list, focused, tells input methods that it takes their text.
void WindowTest::theClosedListTakesInputMethodText() {
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    if (NoKeyboardFocus(f.window.get())) {
        QSKIP(kNoKeyboardFocus);
    }
    f.species()->setFocus();
    QTRY_VERIFY(f.species()->hasFocus());
    QVERIFY(QGuiApplication::focusObject() == f.species());
    QVERIFY(QInputMethod::queryFocusObject(Qt::ImEnabled, {}).toBool());
}

namespace {

// The columns of `list`'s rendering that differ from `blank`'s: where it drew
// ink of its own; empty when they are alike.
std::pair<int, int> InkColumns(const QImage& blank, QWidget* list) {
    const QImage drawn = list->grab().toImage();
    if (drawn.size() != blank.size()) {
        qFatal("the list changed its size");
    }
    int first = -1;
    int last = -1;
    for (int x = 0; x < drawn.width(); ++x) {
        for (int y = 0; y < drawn.height(); ++y) {
            if (drawn.pixel(x, y) != blank.pixel(x, y)) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

}  // namespace

// What an input method composes shows at the closed list, as in a text box,
// while it is being composed; it picks nothing until it is committed, and an
// ended composition leaves the box as it was.
void WindowTest::theClosedListShowsWhatIsComposed() {
    openIn(orvane::Language::Japanese);
    QWidget* list = f.species();
    const QImage blank = list->grab().toImage();
    type({"compose:ひ"});
    const auto [hiStart, hiEnd] = InkColumns(blank, list);
    QVERIFY2(hiStart >= 0, "nothing of the composed text is shown");
    type({"compose:ひと"});
    const auto [hitoStart, hitoEnd] = InkColumns(blank, list);
    QCOMPARE(hitoStart, hiStart);
    QVERIFY2(hitoEnd > hiEnd, "the second character is not shown");
    QCOMPARE(f.species()->currentIndex(), -1);
    type({"compose:"});
    QCOMPARE(InkColumns(blank, list), std::make_pair(-1, -1));

    type({"wait 5000", "compose:ひと", "compose:ひとかげ", "commit:ひとかげ"});
    QCOMPARE(f.species()->currentText(), QStringLiteral("ヒトカゲ"));
    const QImage chosen = list->grab().toImage();
    type({"wait 5000", "compose:ぜに"});
    QVERIFY(InkColumns(chosen, list).first >= 0);
    QCOMPARE(f.species()->currentText(), QStringLiteral("ヒトカゲ"));
    // The focus leaving ends what the box shows of it (the input method
    // commits or drops it).
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    if (NoKeyboardFocus(f.window.get())) {
        QSKIP(kNoKeyboardFocus);
    }
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    type({"compose:ぜに"});
    f.level()->setFocus();
    QTRY_VERIFY(!list->hasFocus());
    const QImage left = list->grab().toImage();
    type({"compose:"});
    QCOMPARE(InkColumns(left, list), std::make_pair(-1, -1));
}

// The input method is told the text cursor's place in the box at each change
// of the composed text, not only as the list takes the focus: its candidate
// window opens where the text is typed.
void WindowTest::theInputMethodFollowsTheComposedText() {
    openIn(orvane::Language::Japanese);
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    if (NoKeyboardFocus(f.window.get())) {
        QSKIP(kNoKeyboardFocus);
    }
    f.species()->setFocus();
    QTRY_VERIFY(f.species()->hasFocus());
    QInputMethod* inputMethod = QGuiApplication::inputMethod();
    const QRect box(f.species()->mapTo(f.window.get(), QPoint(0, 0)), f.species()->size());
    const QRect before = inputMethod->cursorRectangle().toRect();
    QVERIFY2(box.contains(before), qPrintable(QStringLiteral("cursor at %1,%2").arg(before.x()).arg(before.y())));

    QSignalSpy told(inputMethod, &QInputMethod::cursorRectangleChanged);
    type({"compose:ひ"});
    QVERIFY(told.count() >= 1);
    const QRect hi = inputMethod->cursorRectangle().toRect();
    QVERIFY(box.contains(hi));
    QVERIFY2(hi.x() > before.x(), "the cursor does not follow the composed text");
    told.clear();
    type({"compose:ひと"});
    QVERIFY(told.count() >= 1);
    QVERIFY(inputMethod->cursorRectangle().toRect().x() > hi.x());
    // The input method's own cursor, at the start of what it composes.
    QInputMethodEvent atStart(QStringLiteral("ひと"), {{QInputMethodEvent::Cursor, 0, 1, {}}});
    QApplication::sendEvent(f.species(), &atStart);
    QCOMPARE(inputMethod->cursorRectangle().toRect().x(), before.x());
    // Composed text wider than the box: its end stays in view, the cursor in the box.
    type({QStringLiteral("compose:") + QStringLiteral("ひとかげ").repeated(20)});
    const QRect atLongEnd = inputMethod->cursorRectangle().toRect();
    QVERIFY2(box.contains(atLongEnd), qPrintable(QStringLiteral("cursor at %1").arg(atLongEnd.x())));
    QVERIFY(atLongEnd.x() > box.center().x());
    type({"commit:ひとかげ"});
    QCOMPARE(f.species()->currentText(), QStringLiteral("ヒトカゲ"));
    QCOMPARE(inputMethod->cursorRectangle().toRect().x(), before.x());
}

// Key events from the X server, as a keyboard sends them: xdotool types
// through the XTEST extension, a capital as Shift pressed, the letter, Shift
// released. On the US International layout "é" is AltGr and "e", and a dead
// accent and its letter reach the list composed by Qt's own input method on
// X. Each layout holds every key typed: a key that xdotool has to map first
// may reach Qt once it has mapped it back.
void WindowTest::realKeysOnX_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("layout");    // setxkbmap's
    QTest::addColumn<QStringList>("keys");  // xdotool's arguments
    QTest::addColumn<QString>("typed");     // the text they type
    QTest::addColumn<QString>("selected");
    const auto row = [](const char* name, orvane::Language language, const char* layout, const QStringList& keys,
                        const char* typed, const char* selected) {
        QTest::newRow(name) << static_cast<int>(language) << layout << keys << QString::fromUtf8(typed)
                            << QString::fromUtf8(selected);
    };
    using orvane::Language;
    row("en: Nidoran Male", Language::English, "us", {"type", "Nidoran Male"}, "Nidoran Male", "Nidoran Male");
    row("en: Mr. Mime", Language::English, "us", {"type", "Mr. Mime"}, "Mr. Mime", "Mr. Mime");
    row("fr: AltGr for the accented letters", Language::French, "us intl", {"type", "Mélofée"}, "Mélofée", "Mélofée");
    row("fr: dead accents", Language::French, "us intl",
        {"key", "M", "dead_acute", "e", "l", "o", "f", "dead_acute", "e", "e"}, "Mélofée", "Mélofée");
    row("en: a whole name", Language::English, "us", {"type", "Mew"}, "Mew", "Mew");
    row("en: no hyphen", Language::English, "us", {"type", "hooh"}, "hooh", "Ho-oh");
    row("de: the sex's letter", Language::German, "de", {"type", "Nidoran m"}, "Nidoran m", "Nidoran♂");
    row("de: the sex's word", Language::German, "de", {"type", "Nidoran männlich"}, "Nidoran männlich", "Nidoran♂");
    row("fr: a whole name, no accent", Language::French, "fr", {"type", "Melo"}, "Melo", "Mélo");
    row("fr: the sex's word, dead circumflex", Language::French, "fr",
        {"key", "N", "i", "d", "o", "r", "a", "n", "space", "m", "dead_circumflex", "a", "l", "e"}, "Nidoran mâle",
        "Nidoran♂");
    row("fr: no full stop", Language::French, "fr", {"type", "M Mime"}, "M Mime", "M. Mime");
    row("es: the sex's word", Language::Spanish, "es", {"type", "Nidoran hembra"}, "Nidoran hembra", "Nidoran♀");
    row("ja: the English name", Language::Japanese, "jp", {"type", "charmander"}, "charmander", "ヒトカゲ");
    if (orvane::ReadsRomaji()) {
        row("ja: romaji, a hyphen for the long vowel", Language::Japanese, "jp", {"type", "riza-do"}, "riza-do",
            "リザード");
        row("ja: romaji, Kunrei", Language::Japanese, "jp", {"type", "husigidane"}, "husigidane", "フシギダネ");
    }
    row("ko: the English name", Language::Korean, "us", {"type", "charmander"}, "charmander", "파이리");
}

void WindowTest::realKeysOnX() {
    QFETCH(int, language);
    QFETCH(QString, layout);
    QFETCH(QStringList, keys);
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs an X server");
    }
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    const QString setxkbmap = QStandardPaths::findExecutable(QStringLiteral("setxkbmap"));
    QVERIFY2(!xdotool.isEmpty() && !setxkbmap.isEmpty(), "xdotool or setxkbmap is not installed");
    const QStringList layoutAndVariant = layout.split(QLatin1Char(' '));
    QStringList setLayout = {QStringLiteral("-layout"), layoutAndVariant[0]};
    if (layoutAndVariant.size() > 1) {
        setLayout << QStringLiteral("-variant") << layoutAndVariant[1];
    }
    QCOMPARE(QProcess::execute(setxkbmap, setLayout), 0);
    openIn(static_cast<orvane::Language>(language));
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTRY_VERIFY(f.species()->hasFocus());
    TypedText arrived(f.species());
    // On a busy machine the first key typed right after the layout changed
    // and the window became active has been lost (the M of "Mew"): a Shift
    // that arrives first says that the X server's keys reach the list.
    QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("key"), QStringLiteral("shift")}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(arrived.shiftReleases() > 0, 10000);
    QVERIFY(arrived.text().isEmpty());
    QProcess typing;
    keys.insert(1, QStringLiteral("--delay"));
    keys.insert(2, QStringLiteral("30"));
    typing.start(xdotool, keys);
    // The window takes each key as it comes, as it would from a person.
    QTRY_VERIFY_WITH_TIMEOUT(typing.state() == QProcess::NotRunning, 10000);
    QCOMPARE(typing.exitCode(), 0);
    QTRY_COMPARE(arrived.text(), typed);
    QCOMPARE(f.species()->currentText(), selected);
}

// Space opens the closed list when no name is being typed, as Alt+Down and
// F4 do; the list opens on the species chosen, which none of them changes.
void WindowTest::keysThatOpenTheSpeciesList_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
}

void WindowTest::keysThatOpenTheSpeciesList() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.species()->setCurrentIndex(f.species()->findText(QStringLiteral("Mew")));
    QTest::keyClick(f.species(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(f.species()->view()->isVisible());
    QCOMPARE(f.species()->currentText(), QStringLiteral("Mew"));
    f.species()->hidePopup();
    QTRY_VERIFY(!f.species()->view()->isVisible());
    QCOMPARE(f.species()->currentText(), QStringLiteral("Mew"));
}

// A wild Bulbasaur at level 10, then observed again at level 20.
void WindowTest::freshCalculationThenNarrowing() {
    f.enter(kBulbasaurAt10);
    f.click(f.calculate());
    QVERIFY(f.messages.isEmpty());
    QCOMPARE(f.rows(), kBulbasaurAt10Wild);

    f.action("recalcmenu")->trigger();
    QCOMPARE(f.calculate()->text(), QStringLiteral("Recalculate DV"));
    f.enter(kBulbasaurAt20);
    f.click(f.calculate());
    QCOMPARE(f.rows(), kBulbasaurNarrowed);

    // Level 20 Defense 26 fits DVs 4 and 5, cleared a moment ago: they stay hidden.
    f.type(f.stat(1), "26");
    f.click(f.calculate());
    QCOMPARE(f.row(1), 0);
    QCOMPARE(f.row(0), DvRow({0}));

    // Recalculate off: a fresh calculation brings every fitting DV back.
    f.action("recalcmenu")->trigger();
    f.enter(kBulbasaurAt10);
    f.click(f.calculate());
    QCOMPARE(f.rows(), kBulbasaurAt10Wild);
}

// The number boxes tell input methods that they take numbers. A Japanese
// input method in its usual (hiragana) mode types digits, signs and the full
// stop full-width, "１０" for 10, and commits them: every box reads them as
// their plain forms, in every language.
void WindowTest::numbersAnInputMethodTypesFullWidth_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("complex");
    QTest::addColumn<QString>("level");
    const QString tenWithStop = QStringLiteral("１０。０");  // the ideographic full stop
    for (int i = 0; i < static_cast<int>(orvane::kLanguageCount); ++i) {
        const std::string code(orvane::kLanguageCodes[static_cast<std::size_t>(i)]);
        QTest::newRow((code + ": simple").c_str()) << i << false << QStringLiteral("１０");
    }
    QTest::newRow("ja: complex") << static_cast<int>(orvane::Language::Japanese) << true << QStringLiteral("１０");
    QTest::newRow("ja: ideographic full stop") << static_cast<int>(orvane::Language::Japanese) << false << tenWithStop;
    QTest::newRow("ko: full-width full stop")
        << static_cast<int>(orvane::Language::Korean) << true << QStringLiteral("＋１０．０");
}

void WindowTest::numbersAnInputMethodTypesFullWidth() {
    QFETCH(int, language);
    QFETCH(bool, complex);
    QFETCH(QString, level);
    openIn(static_cast<orvane::Language>(language));
    const auto fullWidth = [](const QString& plain) {
        QString wide;
        for (const QChar c : plain) {
            wide += c.isDigit() ? QChar(static_cast<char16_t>(u'０' + c.digitValue())) : c;
        }
        return wide;
    };
    const auto commit = [](QLineEdit* box, const QString& text) {
        box->clear();
        SendInputMethodEvent(box, {}, text);
        QCOMPARE(box->text(), text);
    };
    std::vector<QLineEdit*> boxes = {f.level()};
    for (int k = 0; k < 5; ++k) {
        boxes.push_back(f.stat(k));
        boxes.push_back(f.effort(k));
    }
    for (QLineEdit* box : boxes) {
        QVERIFY2(box->inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhFormattedNumbersOnly,
                 qPrintable(box->objectName()));
    }
    f.species()->setCurrentIndex(0);  // Bulbasaur, in every language
    if (complex) {
        f.action("complexmnu")->trigger();
        for (int k = 0; k < 5; ++k) {
            commit(f.effort(k), QStringLiteral("２"));  // as wild
        }
    }
    commit(f.level(), level);
    for (int k = 0; k < 5; ++k) {
        commit(f.stat(k), fullWidth(kBulbasaurAt10.stats[k]));
    }
    f.click(f.calculate());
    QVERIFY(f.messages.isEmpty());
    QCOMPARE(f.rows(), kBulbasaurAt10Wild);
    // A full-width level out of range is refused as a plain one is.
    commit(f.level(), QStringLiteral("１０１"));
    f.click(f.calculate());
    QCOMPARE(f.messages.size(), 1);
}

void WindowTest::narrowingRightAfterStartShowsNothing() {
    f.action("recalcmenu")->trigger();
    f.enter(kBulbasaurAt10);
    f.click(f.calculate());
    QVERIFY(f.messages.isEmpty());
    QCOMPARE(f.rows(), Rows{});
}

// Right after start the window is in the Simple mode, so "Fully Trained"
// counts as 65025 effort points whatever the effort boxes hold.
void WindowTest::fullyTrainedRightAfterStart() {
    f.click(f.option(1));
    f.enter(orvane::testing::kBulbasaurAt100Trained);
    f.click(f.calculate());
    QVERIFY(f.messages.isEmpty());
    const quint16 dv15 = DvRow({15});
    QCOMPARE(f.rows(), (Rows{{dv15, dv15, dv15, dv15, dv15}}));
}

void WindowTest::refusedRequestShowsItsMessageAndChangesNothing_data() {
    QTest::addColumn<bool>("complex");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("stats");
    QTest::addColumn<QStringList>("efforts");
    QTest::addColumn<QString>("message");
    const QStringList goodStats = kBulbasaurAt10.stats;
    const QStringList goodEfforts = {"2", "2", "2", "2", "2"};
    QTest::newRow("no level") << false << "" << QStringList{"1000"} << goodEfforts << "Please enter a level amount.";
    QTest::newRow("level 100.5") << false << "100.5" << goodStats << goodEfforts
                                 << "Please enter a correct Level amount.";
    QTest::newRow("level far below 0") << false << "-99999" << goodStats << goodEfforts
                                       << "Please enter a correct Level amount.";
    QTest::newRow("stat 1000") << false << "10" << QStringList{"14", "15", "18", "18", "1000"} << goodEfforts
                               << "One of your stats is too high. Please set it right.";
    QTest::newRow("stat far below 0") << false << "10" << QStringList{"-40000", "15", "18", "18", "14"} << goodEfforts
                                      << "One of your stats is too low. Please set it right.";
    QTest::newRow("effort too high") << true << "10" << goodStats << QStringList{"1", "2", "2", "2", "70000"}
                                     << "One of the Effort Points Values is too high. Please fix it.";
    QTest::newRow("effort too low") << true << "10" << goodStats << QStringList{"2", "2", "", "2", "2"}
                                    << "One of the Effort Points Values is too low. Please make sure it is at least 2.";
    QTest::newRow("disabled effort box, Simple mode")
        << false << "10" << goodStats << QStringList{"2", "2", "2", "1", "2"}
        << "One of the Effort Points Values is too low. Please make sure it is at least 2.";
}

void WindowTest::refusedRequestShowsItsMessageAndChangesNothing() {
    QFETCH(bool, complex);
    QFETCH(QString, level);
    QFETCH(QStringList, stats);
    QFETCH(QStringList, efforts);
    QFETCH(QString, message);

    // Some DVs are shown before the refused request.
    f.enter(kBulbasaurAt10);
    f.click(f.calculate());
    QVERIFY(f.messages.isEmpty());

    f.action("complexmnu")->trigger();
    f.typeEfforts(efforts);
    if (!complex) {
        f.action("simplemnu")->trigger();  // the boxes keep their texts, disabled
    }
    f.type(f.level(), level);
    f.typeStats(stats);
    const WindowState before = f.state();
    QCOMPARE(before.rows, kBulbasaurAt10Wild);
    QWidget* focused = QApplication::focusWidget();

    f.click(f.calculate());
    QCOMPARE(f.messages, QStringList{message});
    QCOMPARE(f.state(), before);
    QCOMPARE(QApplication::focusWidget(), focused);
}

// The modal box itself. It is closed first and checked afterwards, so that a
// failed comparison cannot leave it open and the test waiting.
void WindowTest::realMessageBox() {
    f.window->setMessageHandler(&orvane::OrvaneForm::showMessageBox);
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        qsizetype buttons = 0;
        QMessageBox::StandardButtons standard;
    };
    std::optional<Seen> seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        seen = Seen{box->windowTitle(), box->text(), box->icon(), box->buttons().size(), box->standardButtons()};
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
        }
        box->done(0);  // closes it even when it has no OK button
    });
    f.click(f.calculate());  // returns once the box is closed
    QVERIFY2(seen.has_value(), "no modal box was open");
    QCOMPARE(seen->title, QStringLiteral("Orvane"));
    QCOMPARE(seen->text, QStringLiteral("Please enter a level amount."));
    QCOMPARE(seen->icon, QMessageBox::NoIcon);
    QCOMPARE(seen->buttons, 1);
    QCOMPARE(seen->standard, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void WindowTest::simpleAndComplexModes() {
    const auto expectMode = [&](bool simple) {
        const WindowState now = f.state();
        QCOMPARE(now.simpleChecked, simple);
        QCOMPARE(now.complexChecked, !simple);
        for (const bool enabled : now.effortEnabled) {
            QCOMPARE(enabled, !simple);
        }
        QCOMPARE(now.optionEnabled[0], simple);
        QCOMPARE(now.optionEnabled[1], simple);
    };
    f.enter(kBulbasaurAt10);
    f.click(f.option(1));
    f.click(f.calculate());
    const WindowState shown = f.state();

    f.action("simplemnu")->trigger();  // already on: stays on
    expectMode(true);
    f.action("complexmnu")->trigger();
    expectMode(false);
    f.type(f.effort(2), "300");
    f.action("complexmnu")->trigger();  // already on: stays on
    expectMode(false);
    f.action("simplemnu")->trigger();
    expectMode(true);

    // The modes touch no text, the training choice, the DVs or Recalculate:
    // all is as before but the effort text typed above.
    WindowState now = f.state();
    QCOMPARE(now.efforts[2], QStringLiteral("300"));
    now.efforts[2] = shown.efforts[2];
    QCOMPARE(now, shown);
    QVERIFY(now.fullyTrained);
}

void WindowTest::recalculateSwitch() {
    const WindowState start = f.state();
    f.action("recalcmenu")->trigger();
    QVERIFY(f.action("recalcmenu")->isChecked());
    QCOMPARE(f.calculate()->text(), QStringLiteral("Recalculate DV"));
    QCOMPARE(f.action("recalcmenu")->iconText(), QStringLiteral("Recalculate"));
    // The longer caption fits: the button grew to it, once, at start.
    QVERIFY(f.calculate()->sizeHint().width() <= f.calculate()->width());
    f.action("recalcmenu")->trigger();
    QCOMPARE(f.state(), start);

    // Independent of the training mode.
    f.action("complexmnu")->trigger();
    f.action("recalcmenu")->trigger();
    QVERIFY(f.action("recalcmenu")->isChecked());
    QVERIFY(f.action("complexmnu")->isChecked());
    f.action("simplemnu")->trigger();
    QVERIFY(f.action("recalcmenu")->isChecked());
    QCOMPARE(f.calculate()->text(), QStringLiteral("Recalculate DV"));
}

void WindowTest::optionButtonsAreOneExclusiveGroup() {
    const WindowState start = f.state();
    f.click(f.option(1));
    QVERIFY(!f.option(0)->isChecked() && f.option(1)->isChecked());
    f.click(f.option(1));  // clicking the chosen one keeps it chosen
    QVERIFY(!f.option(0)->isChecked() && f.option(1)->isChecked());
    f.option(0)->setFocus();
    QTest::keyClick(f.option(0), Qt::Key_Space);
    QVERIFY(f.option(0)->isChecked() && !f.option(1)->isChecked());
    f.option(0)->setChecked(false);  // not even code can leave neither chosen
    QVERIFY(f.option(0)->isChecked() && !f.option(1)->isChecked());
    QCOMPARE(f.state(), start);
}

// As assistive technology sees and uses them: two radio buttons, where
// Toggle chooses the one it is done on and never leaves neither chosen. The
// calculation then counts the creature as the choice shown.
void WindowTest::optionButtonsAreARadioPairToAssistiveTechnology() {
    const auto toggle = [](QRadioButton* button) {
        QAccessibleActionInterface* actions = Accessible(button)->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
    };
    const auto checked = [](QRadioButton* button) { return Accessible(button)->state().checked != 0; };
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(Accessible(f.option(i))->role(), QAccessible::RadioButton);
    }
    QCOMPARE(AccessibleName(f.option(0)), QStringLiteral("Wild"));
    QCOMPARE(AccessibleName(f.option(1)), QStringLiteral("Fully Trained"));

    toggle(f.option(0));  // the chosen one
    QVERIFY(checked(f.option(0)) && !checked(f.option(1)));
    toggle(f.option(1));
    QVERIFY(!checked(f.option(0)) && checked(f.option(1)));
    toggle(f.option(1));
    QVERIFY(!checked(f.option(0)) && checked(f.option(1)));

    f.enter(orvane::testing::kBulbasaurAt100Trained);
    f.click(f.calculate());
    QCOMPARE(f.row(0), DvRow({15}));  // fully trained
}

void WindowTest::arrowKeysMoveBetweenTheOptionButtons() {
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.option(0)->setFocus();
    QTest::keyClick(f.option(0), Qt::Key_Down);
    QVERIFY(f.option(1)->hasFocus());
    QVERIFY(!f.option(0)->isChecked() && f.option(1)->isChecked());
    QTest::keyClick(f.option(1), Qt::Key_Up);
    QVERIFY(f.option(0)->hasFocus());
    QVERIFY(f.option(0)->isChecked() && !f.option(1)->isChecked());
}

void WindowTest::resetInEveryMode_data() {
    QTest::addColumn<bool>("complex");
    QTest::addColumn<bool>("recalculate");
    QTest::addColumn<bool>("fullyTrained");
    QTest::newRow("Simple, Wild") << false << false << false;
    QTest::newRow("Simple, Fully Trained") << false << false << true;
    QTest::newRow("Simple, Recalculate") << false << true << true;
    QTest::newRow("Complex") << true << false << true;
    QTest::newRow("Complex, Recalculate") << true << true << false;
}

void WindowTest::resetInEveryMode() {
    QFETCH(bool, complex);
    QFETCH(bool, recalculate);
    QFETCH(bool, fullyTrained);
    f.enter(kBulbasaurAt10);
    f.click(f.option(1));
    f.click(f.option(0));
    f.click(f.calculate());
    QCOMPARE(f.rows(), kBulbasaurAt10Wild);
    if (fullyTrained) {
        f.click(f.option(1));
    }
    if (complex) {
        f.action("complexmnu")->trigger();
        f.type(f.effort(0), "500");
    }
    if (recalculate) {
        f.action("recalcmenu")->trigger();
    }
    WindowState expected = f.state();
    expected.level.clear();
    expected.stats = {};
    expected.efforts = {"2", "2", "2", "2", "2"};
    expected.recalculateChecked = false;
    expected.caption = QStringLiteral("Calculate DV");
    expected.rows = {};

    f.click(f.reset());
    QCOMPARE(f.state(), expected);
    QCOMPARE(f.species()->currentText(), QStringLiteral("Bulbasaur"));
    QCOMPARE(f.option(1)->isChecked(), fullyTrained);
    QVERIFY(f.messages.isEmpty());

    // The next calculation starts afresh with the same species and training.
    f.typeStats(kBulbasaurAt10.stats);
    f.type(f.level(), kBulbasaurAt10.level);
    f.click(f.calculate());
    QCOMPARE(f.rows(), fullyTrained && !complex ? Rows{} : kBulbasaurAt10Wild);
}

void WindowTest::accessibleNames() {
    QCOMPARE(AccessibleName(f.level()), QStringLiteral("Level"));
    QCOMPARE(AccessibleName(f.species()), QStringLiteral("Pokemon"));
    QCOMPARE(AccessibleName(f.stat(2)), QStringLiteral("Special Attack Ability Value"));
    QCOMPARE(AccessibleName(f.effort(4)), QStringLiteral("Speed Effort Points"));
    QCOMPARE(AccessibleName(f.dv(3, 7)), QStringLiteral("Special Defense DV 7"));
    QCOMPARE(f.find<QLabel>(Indexed(orvane::objectname::statlbl, 1))->buddy(), f.stat(1));
    QCOMPARE(f.find<QLabel>(orvane::objectname::levellbl)->buddy(), f.level());
    QCOMPARE(f.find<QLabel>(orvane::objectname::pokemonlbl)->buddy(), f.species());
    // A screen reader names a stat box after its buddy, the row's label: the
    // column is in the description.
    for (int k = 0; k < 5; ++k) {
        QVERIFY(AccessibleDescription(f.stat(k)).startsWith(QStringLiteral("Ability Value")));
    }

    QAccessibleInterface* menu = Accessible(f.find<QMenu>(orvane::objectname::optionsmnu));
    QStringList items;
    for (int i = 0; i < menu->childCount(); ++i) {
        items << menu->child(i)->text(QAccessible::Name);
    }
    QVERIFY(items.contains(QStringLiteral("Recalculate")));
    QVERIFY(items.contains(QStringLiteral("Simple")));
    QVERIFY(items.contains(QStringLiteral("Complex")));
}

// Each row's summary can be read at any time; each calculation and Reset
// shows a notification with the answer, which screen readers speak. A
// refusal shows its message box and announces nothing.
void WindowTest::rowSummariesAndAnnouncements() {
    Announcements events(f.find<QWidget>(QStringLiteral("announcer")));
    const auto summaries = [&] {
        QStringList all;
        for (int k = 0; k < 5; ++k) {
            const QString summary = AccessibleDescription(f.find<QLabel>(Indexed(orvane::objectname::statlbl, k)));
            all << summary;
            if (AccessibleDescription(f.stat(k)) != QStringLiteral("Ability Value. ") + summary) {
                all << QStringLiteral("stat box %1 differs").arg(k);
            }
        }
        return all;
    };
    const QStringList none = {"Attack DVs: none", "Defense DVs: none", "Special Attack DVs: none",
                              "Special Defense DVs: none", "Speed DVs: none"};
    QCOMPARE(summaries(), none);

    f.enter(kBulbasaurAt10);
    f.click(f.calculate());
    const QStringList answer = {"Attack DVs: 0", "Defense DVs: 1, 2, 3, 4, 5", "Special Attack DVs: 0, 1, 2, 3, 4",
                                "Special Defense DVs: 0, 1, 2, 3, 4", "Speed DVs: 0, 1, 2, 3, 4"};
    QCOMPARE(summaries(), answer);
    QCOMPARE(events.take(), QStringList{"notification: " + answer.join(QStringLiteral(". ")) + QLatin1Char('.')});

    f.type(f.level(), "");
    f.click(f.calculate());
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(summaries(), answer);
    QCOMPARE(events.take(), QStringList{});

    // A narrowing that leaves a row empty says so.
    f.action("recalcmenu")->trigger();
    f.enter(kBulbasaurAt20);
    f.type(f.stat(0), "30");
    f.click(f.calculate());
    QCOMPARE(summaries().first(), QStringLiteral("Attack DVs: none"));
    QVERIFY(events.take().value(0).startsWith(QStringLiteral("notification: Attack DVs: none. Defense DVs: 1, 2, 3.")));

    f.click(f.reset());
    QCOMPARE(summaries(), none);
    QCOMPARE(events.take(), QStringList{QStringLiteral("notification: Reset: no DVs shown.")});
}

// Alt reaches the menu bar; the arrow keys and Return choose an item.
void WindowTest::optionsMenuByKeyboard() {
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
    QVERIFY(qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup != nullptr);
    QCOMPARE(popup->objectName(), QStringLiteral("optionsmnu"));
    QTest::keyClick(popup, Qt::Key_Down);  // past the separator, to "Simple"
    QTest::keyClick(popup, Qt::Key_Down);  // "Complex"
    QTest::keyClick(popup, Qt::Key_Return);
    QVERIFY(f.action("complexmnu")->isChecked());
    QVERIFY(f.effort(0)->isEnabled());
}

// Alt+O opens the menu instead of typing "o" into the species list, and each
// item's letter chooses it.
void WindowTest::altOOpensTheOptionsMenuAndChangesNothingElse() {
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    const WindowState start = f.state();
    QVERIFY(f.species()->hasFocus());
    QTest::keyClick(f.species(), Qt::Key_O, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup != nullptr);
    QCOMPARE(popup->objectName(), QStringLiteral("optionsmnu"));
    QCOMPARE(f.state(), start);
    QTest::keyClick(popup, Qt::Key_Escape);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(f.state(), start);

    const auto choose = [&](char letter) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        QVERIFY(menu != nullptr);
        QTest::keyClick(menu, letter);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    };
    choose('c');
    QVERIFY(f.state().complexChecked);
    choose('s');
    QVERIFY(f.state().simpleChecked);
    choose('r');
    QVERIFY(f.state().recalculateChecked);
    QCOMPARE(f.species()->currentIndex(), -1);
}

// The toolkit's fault that the window answers by filling the surface while
// maximised: on Wayland, Qt 6.4 lets a fixed-size window be maximised, as the
// maximise button of its own title bar asks (weston grants it), and keeps it
// at its fixed size, which breaks the protocol at its next repaint. Once
// this fails, the window's answer can go.
void WindowTest::aFixedSizeWindowCanBeMaximisedOnWayland() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        QSKIP("X11 window managers and Windows offer no maximising for a fixed-size window");
    }
    QWidget plain;
    plain.setFixedSize(300, 200);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    plain.windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTRY_VERIFY(plain.isMaximized());
    QCOMPARE(plain.size(), QSize(300, 200));
}

namespace {

// What the maximise button of Qt's title bar on Wayland does.
void ToggleMaximised(QWidget* window) {
    window->windowHandle()->setWindowStates(window->windowHandle()->windowStates() ^ Qt::WindowMaximized);
}

// Opens and closes the species list: the popup is shown once the compositor
// has answered, after every request sent before it, a commit that broke the
// protocol among them (which would have ended the program by then).
bool ListOpensAfterTheCompositorAnswered(QComboBox* list) {
    list->showPopup();
    const bool shown = QTest::qWaitForWindowExposed(list->view()->window());
    list->hidePopup();
    return shown;
}

}  // namespace

// Where the maximise button of Qt's title bar is granted, the window fills
// the size the compositor names, its controls drawn at their own size, and
// repaints and takes clicks there; the button again makes it as it was.
void WindowTest::theMaximisedWindowFillsItsSurface() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        QSKIP("X11 window managers and Windows offer no maximising for a fixed-size window");
    }
    QWidget* window = f.window.get();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QSize size = window->size();
    const QRect client = window->findChild<QWidget*>(QStringLiteral("client"))->geometry();

    ToggleMaximised(window);
    QTRY_VERIFY(window->isMaximized());
    QTRY_VERIFY(window->width() > size.width() && window->height() > size.height());
    window->repaint();
    QVERIFY(ListOpensAfterTheCompositorAnswered(f.species()));
    QCOMPARE(window->findChild<QWidget*>(QStringLiteral("client"))->geometry(), client);
    f.enter(orvane::testing::kBulbasaurAt10);
    f.click(f.calculate());
    QCOMPARE(f.rows(), orvane::testing::kBulbasaurAt10Wild);
    QVERIFY(ListOpensAfterTheCompositorAnswered(f.species()));

    // A repaint before the compositor's answer: the window is still maximised.
    ToggleMaximised(window);
    window->repaint();
    QVERIFY(ListOpensAfterTheCompositorAnswered(f.species()));
    QTRY_VERIFY(!window->isMaximized());
    QTRY_COMPARE(window->size(), size);
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
    window->repaint();
    QVERIFY(ListOpensAfterTheCompositorAnswered(f.species()));
    QCOMPARE(f.rows(), orvane::testing::kBulbasaurAt10Wild);
}

namespace {

// Where a shown window's client area is on a compositor with a real pointer
// (run_on_weston.sh --pointer): the pointer is moved over the screen, in
// steps smaller than the window and from `near` outwards, until the window
// sees it; the window's own position is unknown on Wayland.
std::optional<QPoint> FindWithThePointer(QWidget* window, QPoint near = {}) {
    struct Watch : QObject {
        std::optional<QPointF> local;
        bool eventFilter(QObject* watched, QEvent* event) override {
            // The compositor's motion: Qt's own enter and move events may
            // carry a position from before the window moved.
            if (event->type() == QEvent::MouseMove && event->spontaneous()) {
                local = static_cast<QSinglePointEvent*>(event)->position();
            }
            return QObject::eventFilter(watched, event);
        }
    } watch;
    window->windowHandle()->installEventFilter(&watch);
    const QRect screen = window->screen()->geometry();
    const int stepX = std::max(1, window->width() / 2);
    const int stepY = std::max(1, window->height() / 2);
    QList<QPoint> points;
    for (int y = screen.top() + stepY / 2; y < screen.bottom(); y += stepY) {
        for (int x = screen.left() + stepX / 2; x < screen.right(); x += stepX) {
            points << QPoint(x, y);
        }
    }
    std::stable_sort(points.begin(), points.end(),
                     [&](QPoint a, QPoint b) { return (a - near).manhattanLength() < (b - near).manhattanLength(); });
    const auto seenAt = [&](QPoint at) -> std::optional<QPoint> {
        watch.local.reset();
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        if (!QTest::qWaitFor([&] { return watch.local.has_value(); }, 200)) {
            return std::nullopt;
        }
        return watch.local->toPoint();
    };
    // Right after a window has changed its size, the first positions it
    // reports may be from before: a position counts once a second one, a
    // few pixels on, agrees with it.
    const QPoint nudge(3, 2);
    for (const QPoint point : points) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            const std::optional<QPoint> first = seenAt(point);
            if (!first) {
                break;
            }
            const std::optional<QPoint> second = seenAt(point + nudge);
            if (second && *second - *first == nudge) {
                return point - *first;
            }
        }
    }
    return std::nullopt;
}

bool ClickAt(QPoint at) {
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                              QStringLiteral("click"), QStringLiteral("1")}) == 0;
}

// The centre of the maximise button of Qt 6.4's own title bar ("bradient"),
// from the client area's top left corner: 30 pixels high over a frame of 3
// on either side, the button 18 pixels square, 5 left of the close button,
// which stands 8 from the right edge.
QPoint MaximiseButton(const QWidget* window) {
    return {window->width() - 37, -15};
}

}  // namespace

// The maximise button clicked with a real pointer, and the window clicked
// after it: the window fills the compositor's size and takes the click;
// restored, it takes the next click too.
void WindowTest::theMaximiseButtonClickedWithAPointer() {
    if (!qEnvironmentVariableIsSet("ORVANE_REAL_POINTER")) {
        QSKIP("needs a compositor with a pointer (run_on_weston.sh --pointer)");
    }
    QWidget* window = f.window.get();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QSize size = window->size();
    std::optional<QPoint> origin = FindWithThePointer(window);
    QVERIFY2(origin.has_value(), "the pointer found no window");

    QVERIFY(ClickAt(*origin + MaximiseButton(window)));
    QTRY_VERIFY(window->isMaximized());
    QTRY_VERIFY(window->width() > size.width() && window->height() > size.height());
    origin = FindWithThePointer(window);
    QVERIFY2(origin.has_value(), "the pointer found no maximised window");
    QComboBox* list = f.species();
    QVERIFY(ClickAt(*origin + list->mapTo(window, list->rect().center())));
    QTRY_VERIFY(list->view()->isVisible());
    list->hidePopup();
    QTRY_VERIFY(!list->view()->isVisible());

    // Restored as the button asks (where the maximised window sees the
    // pointer after its popup, the positions it reports are not yet reliable).
    ToggleMaximised(window);
    QTRY_VERIFY(!window->isMaximized());
    QTRY_COMPARE(window->size(), size);
    origin = FindWithThePointer(window);
    QVERIFY2(origin.has_value(), "the pointer found no restored window");
    QVERIFY(ClickAt(*origin + list->mapTo(window, list->rect().center())));
    QTRY_VERIFY(list->view()->isVisible());
    list->hidePopup();
}

// The same on the message box: maximised by its button, it repaints and its
// OK closes it.
void WindowTest::theMessageBoxMaximisedWithAPointer() {
    if (!qEnvironmentVariableIsSet("ORVANE_REAL_POINTER")) {
        QSKIP("needs a compositor with a pointer (run_on_weston.sh --pointer)");
    }
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // The box opens over the window: it is looked for from there.
    const std::optional<QPoint> window = FindWithThePointer(f.window.get());
    QVERIFY2(window.has_value(), "the pointer found no window");
    const QPoint near = *window + f.window->rect().center();
    f.window->setMessageHandler(&orvane::OrvaneForm::showMessageBox);
    bool maximised = false;
    bool okClicked = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        const QSize before = box->size();
        std::optional<QPoint> origin;
        if (QTest::qWaitForWindowExposed(box) && (origin = FindWithThePointer(box, near)) &&
            ClickAt(*origin + MaximiseButton(box))) {
            maximised = QTest::qWaitFor([&] { return box->isMaximized() && box->width() > before.width(); });
        }
        // The box repaints as its OK is pressed, and closes.
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (maximised && ok != nullptr) {
            box->repaint();
            QTest::mouseClick(ok, Qt::LeftButton);
            okClicked = QTest::qWaitFor([&] { return !box->isVisible(); });
        }
        if (box->isVisible()) {
            box->done(0);
        }
    });
    f.click(f.calculate());
    QVERIFY2(maximised, "the box was not maximised");
    QVERIFY2(okClicked, "OK did not close the maximised box");
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(ListOpensAfterTheCompositorAnswered(f.species()));
}

// The message box's title bar has the same button: maximised, the box fills
// its surface, repaints, and its OK closes it.
void WindowTest::theMaximisedMessageBoxFillsItsSurface() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        QSKIP("X11 window managers and Windows offer no maximising for a fixed-size window");
    }
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.window->setMessageHandler(&orvane::OrvaneForm::showMessageBox);
    QSize before;
    QSize maximised;
    bool exposedAgain = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        if (QTest::qWaitForWindowExposed(box)) {
            before = box->size();
            ToggleMaximised(box);
            if (QTest::qWaitFor([&] { return box->isMaximized() && box->width() > before.width(); })) {
                maximised = box->size();
                box->repaint();
                exposedAgain = ListOpensAfterTheCompositorAnswered(f.species());
            }
        }
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (ok != nullptr) {
            QTest::mouseClick(ok, Qt::LeftButton);
        }
        if (box->isVisible()) {
            box->done(0);
        }
    });
    f.click(f.calculate());
    QVERIFY2(before.isValid(), "no modal box was open");
    QVERIFY2(maximised.isValid(), "the box was not maximised");
    QVERIFY(exposedAgain);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    f.window->repaint();
    QVERIFY(ListOpensAfterTheCompositorAnswered(f.species()));
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
