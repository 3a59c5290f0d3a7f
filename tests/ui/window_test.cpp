// The main window driven through its real controls on the offscreen platform.
#include <QAccessible>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "engine/species.h"
#include "window_fixture.h"

using orvane::testing::Indexed;
using orvane::testing::kDvArrays;
using orvane::testing::WindowFixture;
using orvane::testing::WindowState;

namespace {

quint16 Mask(std::initializer_list<int> dvs) {
    quint16 mask = 0;
    for (const int d : dvs) {
        mask = static_cast<quint16>(mask | 1U << d);
    }
    return mask;
}

using Rows = std::array<quint16, 5>;

// How a control may differ from its box to fit its caption.
enum Growth { kNone, kRight, kLeft };

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f.open(); }
    void cleanup() { f.close(); }

    void startState();
    void speciesListHoldsTheTableInOrder();
    void pickingASpeciesChangesNothingElse();
    void windowFrameAndClientArea();
    void controlsSitAtTheirTwipPositions_data();
    void controlsSitAtTheirTwipPositions();
    void dvLabelsShowTheirNumbers();
    void tabVisitsTheControlsInOrder();
    void freshCalculationThenNarrowing();
    void narrowingRightAfterStartShowsNothing();
    void refusedRequestShowsItsMessageAndChangesNothing_data();
    void refusedRequestShowsItsMessageAndChangesNothing();
    void realMessageBox();
    void simpleAndComplexModes();
    void recalculateSwitch();
    void optionButtonsAreOneExclusiveGroup();
    void resetInEveryMode_data();
    void resetInEveryMode();
    void accessibleNames();
    void optionsMenuByKeyboard();

private:
    WindowFixture f;
};

void WindowTest::startState() {
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Orvane"));
    QCOMPARE(f.species()->currentIndex(), -1);
    QCOMPARE(f.species()->currentText(), QString());
    QVERIFY(!f.species()->isEditable());
    QCOMPARE(f.level()->text(), QString());
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(f.stat(k)->text(), QString());
        QVERIFY(f.stat(k)->isEnabled());
        QCOMPARE(f.effort(k)->text(), QStringLiteral("2"));
        QVERIFY(!f.effort(k)->isEnabled());
        QCOMPARE(f.row(k), 0);
    }
    QVERIFY(f.option(0)->isChecked());
    QVERIFY(!f.option(1)->isChecked());
    QVERIFY(f.option(0)->isEnabled() && f.option(1)->isEnabled());
    QCOMPARE(f.option(0)->text(), QStringLiteral("Wild"));
    QCOMPARE(f.option(1)->text(), QStringLiteral("Fully Trained"));
    QVERIFY(!f.action("recalcmenu")->isChecked());
    QVERIFY(f.action("simplemnu")->isChecked());
    QVERIFY(!f.action("complexmnu")->isChecked());
    QCOMPARE(f.calculate()->text(), QStringLiteral("Calculate DV"));
    QCOMPARE(f.reset()->text(), QStringLiteral("Reset"));

    const QList<QAction*> menus = f.window->menuBar()->actions();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus[0]->text(), QStringLiteral("Options"));
    const QList<QAction*> items = f.find<QMenu>(QStringLiteral("optionsmnu"))->actions();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[0]->text(), QStringLiteral("Recalculate"));
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[1]->objectName(), QStringLiteral("Spacer"));
    QCOMPARE(items[2]->text(), QStringLiteral("Simple"));
    QCOMPARE(items[3]->text(), QStringLiteral("Complex"));

    const QStringList captions = {"Pokemon", "Level", "DV Possibilities"};
    const QStringList names = {"pokemonlbl", "levellbl", "dvlbl"};
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(f.find<QLabel>(names[i])->text(), captions[i]);
    }
    const QStringList statCaptions = {"Attack", "Defense",       "Special Attack", "Special Defense",
                                      "Speed",  "Ability Value", "Effort Points"};
    for (int i = 0; i < statCaptions.size(); ++i) {
        QCOMPARE(f.find<QLabel>(Indexed("statlbl", i))->text(), statCaptions[i]);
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

void WindowTest::windowFrameAndClientArea() {
    const QWidget* client = f.window->centralWidget();
    QCOMPARE(client->size(), QSize(660, 213));
    QCOMPARE(client->y(), f.window->menuBar()->height());
    QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
    const Qt::WindowFlags flags = f.window->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!f.window->windowIcon().pixmap(32, 32).isNull());

    // Centred on the screen it opened on. The frame that the platform adds
    // when the window is first shown is not known before, so the centre may
    // be off by the frame's margins.
    const QRect screen = f.window->screen()->geometry();
    const QRect outer = f.window->frameGeometry();
    const QRect inner = f.window->geometry();
    QVERIFY(qAbs(outer.center().x() - screen.center().x()) <= outer.width() - inner.width());
    QVERIFY(qAbs(outer.center().y() - screen.center().y()) <= outer.height() - inner.height());
}

// Every control at its place, in twips of 1/1440 inch (15 a pixel). Labels
// and option buttons may be wider than their box when their caption needs
// it (the default font decides), and option buttons taller, around the same
// middle; the calculate button may be wider to its left, keeping its right
// edge. Nothing else may differ.
void WindowTest::controlsSitAtTheirTwipPositions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<int>("growth");
    const auto row = [](const QString& name, int l, int t, int w, int h, int growth) {
        QTest::newRow(qPrintable(name)) << name << QRect(l, t, w, h) << growth;
    };
    row("pokemonlbl", 120, 120, 1695, 255, kRight);
    row("pokemoncmb", 120, 360, 1695, 315, kNone);
    row("levellbl", 2280, 120, 615, 255, kRight);
    row("leveltxt", 2280, 360, 615, 285, kNone);
    row("Option1(0)", 3360, 240, 1215, 195, kRight);
    row("Option1(1)", 3360, 480, 1215, 195, kRight);
    row("orvanecmd", 7440, 120, 1335, 615, kLeft);
    row("resetcmd", 8880, 240, 975, 375, kNone);
    row("dvlbl", 6120, 840, 1335, 255, kRight);
    row("statlbl(5)", 1680, 1080, 975, 255, kRight);
    row("statlbl(6)", 2880, 1080, 975, 255, kRight);
    for (int k = 0; k < 5; ++k) {
        const int top = 1320 + 360 * k;
        row(Indexed("statlbl", k), 120, top, 1215, 255, kRight);
        row(Indexed("stattxt", k), 1680, top, 615, 285, kNone);
        row(Indexed("efforttxt", k), 2880, top, 615, 285, kNone);
        for (int d = 0; d < 16; ++d) {
            row(Indexed(kDvArrays[static_cast<std::size_t>(k)], d), 4080 + 360 * d, top, 255, 255, kRight);
        }
    }
}

void WindowTest::controlsSitAtTheirTwipPositions() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(int, growth);
    const QRect expected(twips.left() / 15, twips.top() / 15, twips.width() / 15, twips.height() / 15);
    const QRect actual = f.find<QWidget>(name)->geometry();
    if (growth == kNone) {
        QCOMPARE(actual, expected);
        return;
    }
    if (growth == kLeft) {
        QCOMPARE(actual.right(), expected.right());
        QCOMPARE(actual.top(), expected.top());
        QCOMPARE(actual.height(), expected.height());
        QVERIFY(actual.width() >= expected.width());
        return;
    }
    QCOMPARE(actual.left(), expected.left());
    QVERIFY2(actual.width() >= expected.width(), qPrintable(name));
    QVERIFY2(actual.height() >= expected.height(), qPrintable(name));
    QVERIFY2(qAbs(actual.center().y() - expected.center().y()) <= 1 || actual.top() == expected.top(),
             qPrintable(name));
    if (actual.height() == expected.height()) {
        QCOMPARE(actual.top(), expected.top());
    }
}

void WindowTest::dvLabelsShowTheirNumbers() {
    for (int k = 0; k < 5; ++k) {
        for (int d = 0; d < 16; ++d) {
            QCOMPARE(f.dv(k, d)->text(), QString::number(d));
            QVERIFY(f.dv(k, d)->isHidden());
        }
    }
}

void WindowTest::tabVisitsTheControlsInOrder() {
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.species()->setFocus();
    const auto visit = [&](int steps) {
        QStringList names;
        for (int i = 0; i < steps; ++i) {
            names << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return names;
    };
    const QStringList simple = {"pokemoncmb", "leveltxt",   "Option1(0)", "stattxt(0)", "stattxt(1)", "stattxt(2)",
                                "stattxt(3)", "stattxt(4)", "orvanecmd",  "resetcmd",   "Option1(1)", "pokemoncmb"};
    QCOMPARE(visit(static_cast<int>(simple.size())), simple);

    f.action("complexmnu")->trigger();  // effort boxes on, option buttons off
    f.species()->setFocus();
    const QStringList complex = {"pokemoncmb",   "leveltxt",     "stattxt(0)",   "stattxt(1)",   "stattxt(2)",
                                 "stattxt(3)",   "stattxt(4)",   "efforttxt(0)", "efforttxt(1)", "efforttxt(2)",
                                 "efforttxt(3)", "efforttxt(4)", "orvanecmd",    "resetcmd",     "pokemoncmb"};
    QCOMPARE(visit(static_cast<int>(complex.size())), complex);
}

// Wild Bulbasaur at level 10, then observed again at level 20.
void WindowTest::freshCalculationThenNarrowing() {
    f.enter("Bulbasaur", "10", {"14", "15", "18", "18", "14"});
    f.click(f.calculate());
    QVERIFY(f.messages.isEmpty());
    const Rows fresh = {Mask({0}), Mask({1, 2, 3, 4, 5}), Mask({0, 1, 2, 3, 4}), Mask({0, 1, 2, 3, 4}),
                        Mask({0, 1, 2, 3, 4})};
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(f.row(k), fresh[static_cast<std::size_t>(k)]);
    }

    f.action("recalcmenu")->trigger();
    QCOMPARE(f.calculate()->text(), QStringLiteral("Recalculate DV"));
    f.enter("Bulbasaur", "20", {"24", "25", "32", "32", "23"});
    f.click(f.calculate());
    const Rows narrowed = {Mask({0}), Mask({1, 2, 3}), Mask({3, 4}), Mask({3, 4}), Mask({0, 1, 2})};
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(f.row(k), narrowed[static_cast<std::size_t>(k)]);
    }

    // Level 20 Defense 26 fits DVs 4 and 5, cleared a moment ago: they stay hidden.
    f.type(f.stat(1), "26");
    f.click(f.calculate());
    QCOMPARE(f.row(1), 0);
    QCOMPARE(f.row(0), Mask({0}));

    // Recalculate off: a fresh calculation brings every fitting DV back.
    f.action("recalcmenu")->trigger();
    f.enter("Bulbasaur", "10", {"14", "15", "18", "18", "14"});
    f.click(f.calculate());
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(f.row(k), fresh[static_cast<std::size_t>(k)]);
    }
}

void WindowTest::narrowingRightAfterStartShowsNothing() {
    f.action("recalcmenu")->trigger();
    f.enter("Bulbasaur", "10", {"14", "15", "18", "18", "14"});
    f.click(f.calculate());
    QVERIFY(f.messages.isEmpty());
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(f.row(k), 0);
    }
}

void WindowTest::refusedRequestShowsItsMessageAndChangesNothing_data() {
    QTest::addColumn<bool>("complex");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("stats");
    QTest::addColumn<QStringList>("efforts");
    QTest::addColumn<QString>("message");
    const QStringList goodStats = {"14", "15", "18", "18", "14"};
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
    f.enter("Bulbasaur", "10", {"14", "15", "18", "18", "14"});
    f.click(f.calculate());
    QVERIFY(f.messages.isEmpty());

    f.action("complexmnu")->trigger();
    for (int k = 0; k < 5; ++k) {
        f.type(f.effort(k), efforts[k]);
    }
    if (!complex) {
        f.action("simplemnu")->trigger();  // the boxes keep their texts, disabled
    }
    f.type(f.level(), level);
    for (int k = 0; k < 5; ++k) {
        f.type(f.stat(k), stats.value(k));
    }
    const WindowState before = f.state();
    QVERIFY(before.rows[0] != 0);
    QWidget* focused = QApplication::focusWidget();

    f.click(f.calculate());
    QCOMPARE(f.messages, QStringList{message});
    QCOMPARE(f.state(), before);
    QCOMPARE(QApplication::focusWidget(), focused);
}

void WindowTest::realMessageBox() {
    f.window->setMessageHandler(&orvane::OrvaneForm::showMessageBox);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        seen = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("Orvane"));
        QCOMPARE(box->text(), QStringLiteral("Please enter a level amount."));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    f.click(f.calculate());  // returns once the box is closed
    QVERIFY(seen);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void WindowTest::simpleAndComplexModes() {
    const auto expectMode = [&](bool simple) {
        QCOMPARE(f.action("simplemnu")->isChecked(), simple);
        QCOMPARE(f.action("complexmnu")->isChecked(), !simple);
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(f.effort(k)->isEnabled(), !simple);
        }
        QCOMPARE(f.option(0)->isEnabled(), simple);
        QCOMPARE(f.option(1)->isEnabled(), simple);
    };
    f.enter("Bulbasaur", "10", {"14", "15", "18", "18", "14"});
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

    // The modes touch no text, the training choice, the DVs or Recalculate.
    QCOMPARE(f.effort(2)->text(), QStringLiteral("300"));
    WindowState now = f.state();
    const int effort2 = 1 + 2 * 2 + 1;          // texts: level, then each stat text and its effort text
    now.texts[effort2] = shown.texts[effort2];  // the effort text typed above
    QCOMPARE(now, shown);
    QVERIFY(f.option(1)->isChecked());
}

void WindowTest::recalculateSwitch() {
    const WindowState start = f.state();
    f.action("recalcmenu")->trigger();
    QVERIFY(f.action("recalcmenu")->isChecked());
    QCOMPARE(f.calculate()->text(), QStringLiteral("Recalculate DV"));
    QCOMPARE(f.action("recalcmenu")->text(), QStringLiteral("Recalculate"));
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
    QCOMPARE(f.state(), start);
}

void WindowTest::resetInEveryMode_data() {
    QTest::addColumn<bool>("complex");
    QTest::addColumn<bool>("recalculate");
    QTest::newRow("Simple") << false << false;
    QTest::newRow("Simple, Recalculate") << false << true;
    QTest::newRow("Complex") << true << false;
    QTest::newRow("Complex, Recalculate") << true << true;
}

void WindowTest::resetInEveryMode() {
    QFETCH(bool, complex);
    QFETCH(bool, recalculate);
    f.enter("Bulbasaur", "10", {"14", "15", "18", "18", "14"});
    f.click(f.option(1));
    f.click(f.option(0));  // back to Wild, chosen by the user
    f.click(f.calculate());
    QVERIFY(f.row(0) != 0);
    if (complex) {
        f.action("complexmnu")->trigger();
        f.type(f.effort(0), "500");
    }
    if (recalculate) {
        f.action("recalcmenu")->trigger();
    }

    f.click(f.reset());
    QCOMPARE(f.level()->text(), QString());
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(f.stat(k)->text(), QString());
        QCOMPARE(f.effort(k)->text(), QStringLiteral("2"));
        QCOMPARE(f.effort(k)->isEnabled(), complex);
        QCOMPARE(f.row(k), 0);
    }
    QVERIFY(!f.action("recalcmenu")->isChecked());
    QCOMPARE(f.calculate()->text(), QStringLiteral("Calculate DV"));
    QCOMPARE(f.action("complexmnu")->isChecked(), complex);
    QCOMPARE(f.action("simplemnu")->isChecked(), !complex);
    QCOMPARE(f.species()->currentText(), QStringLiteral("Bulbasaur"));
    QVERIFY(f.option(0)->isChecked());
    QVERIFY(f.messages.isEmpty());

    // The next calculation starts afresh with the same species and training.
    for (int k = 0; k < 5; ++k) {
        f.type(f.stat(k), QStringList{"14", "15", "18", "18", "14"}[k]);
    }
    f.type(f.level(), "10");
    f.click(f.calculate());
    QCOMPARE(f.row(0), Mask({0}));
}

void WindowTest::accessibleNames() {
    const auto name = [](QObject* object) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        return iface != nullptr ? iface->text(QAccessible::Name) : QString();
    };
    QCOMPARE(name(f.level()), QStringLiteral("Level"));
    QCOMPARE(name(f.species()), QStringLiteral("Pokemon"));
    QCOMPARE(name(f.stat(2)), QStringLiteral("Special Attack Ability Value"));
    QCOMPARE(name(f.effort(4)), QStringLiteral("Speed Effort Points"));
    QCOMPARE(name(f.dv(3, 7)), QStringLiteral("Special Defense DV 7"));
    QCOMPARE(f.find<QLabel>(Indexed("statlbl", 1))->buddy(), f.stat(1));
    QCOMPARE(f.find<QLabel>(QStringLiteral("levellbl"))->buddy(), f.level());

    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(f.find<QMenu>(QStringLiteral("optionsmnu")));
    QVERIFY(menu != nullptr);
    QStringList items;
    for (int i = 0; i < menu->childCount(); ++i) {
        items << menu->child(i)->text(QAccessible::Name);
    }
    QVERIFY(items.contains(QStringLiteral("Recalculate")));
    QVERIFY(items.contains(QStringLiteral("Simple")));
    QVERIFY(items.contains(QStringLiteral("Complex")));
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

QTEST_MAIN(WindowTest)
#include "window_test.moc"
