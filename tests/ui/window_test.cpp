// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The main window's form driven through its real controls on the offscreen
// platform: start state, keys, calculation, modes, options, reset, menus,
// messages and what assistive technology reads and hears.
#include <QAccessible>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <optional>
#include <utility>
#include <vector>

#include "tests/support/testsupport.h"
#include "ui/language.h"

using orvane::testing::Accessible;
using orvane::testing::DvRow;
using orvane::testing::Indexed;
using orvane::testing::kBulbasaurAt10;
using orvane::testing::kBulbasaurAt10Wild;
using orvane::testing::kBulbasaurAt20;
using orvane::testing::kBulbasaurNarrowed;
using orvane::testing::kDvArrays;
using orvane::testing::kNoKeyboardFocus;
using orvane::testing::NoKeyboardFocus;
using orvane::testing::Rows;
using orvane::testing::SendInputMethodEvent;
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

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f.openIn(orvane::Language::English); }
    void cleanup() {
        f.close();
        settings_->restore();
    }
    void initTestCase() { settings_.emplace(); }

    void startState();
    void pickingASpeciesChangesNothingElse();
    void dvLabelsShowTheirNumbers();
    void tabVisitsTheControlsInOrder();
    void tabIntoAnOptionButtonShowsItsFocus();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterInATextBoxDoesNothing();
    void enterWithAModifierOrRepeatedPressesOnce();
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

private:
    void visitsInTabOrder(const QStringList& expected);
    void openIn(orvane::Language language) { f.openIn(language); }

    WindowFixture f;
    std::optional<orvane::testing::ApplicationSettings> settings_;
};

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

QTEST_MAIN(WindowTest)
#include "window_test.moc"
