// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// What assistive technology reads of the window, through the accessible
// interfaces the clients use: the announcer's first state, the text boxes'
// attribute runs, the species list's value, the check items'
// roles and states, the confirmation of a mode chosen from the menu, and a
// late Alt in an open menu.
#include <QAbstractItemView>
#include <QAccessible>
#include <QMenu>
#include <QtTest>

#include <vector>

#include "window_fixture.h"

using namespace orvane::testing;

namespace {

QAccessibleInterface* Accessible(QObject* object) {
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

Run AttributeRun(QObject* box, int offset) {
    Run run{-2, -2};
    Accessible(box)->textInterface()->attributes(offset, &run.start, &run.end);
    return run;
}

}  // namespace

namespace QTest {
template <>
char* toString(const Run& run) {
    return qstrdup(qPrintable(QStringLiteral("[%1, %2)").arg(run.start).arg(run.end)));
}
}  // namespace QTest

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f.open(); }
    void cleanup() { f.close(); }

    void announcerIsSilentUntilTheFirstAnswer();
    void textBoxesReportOneRunOverTheirText_data();
    void textBoxesReportOneRunOverTheirText();
    void speciesListReadsTheChosenItem();
    void checkItemsAreCheckBoxesWithTheirState();
    void choosingAModeIsConfirmed();
    void aLateAltLeavesTheMenuOpen();

private:
    WindowFixture f;
};

// Nothing is announced before the first calculation: the announcer is hidden
// (clients would read a shown one as a notification) until the answer.
void AccessibilityTest::announcerIsSilentUntilTheFirstAnswer() {
    auto* announcer = f.find<QWidget>(QStringLiteral("announcer"));
    QVERIFY(announcer->isHidden());
    QVERIFY(Accessible(announcer)->state().invisible);
    f.enter(kBulbasaurAt10);
    f.click(f.calculate());
    QVERIFY(!announcer->isHidden());
}

void AccessibilityTest::textBoxesReportOneRunOverTheirText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<Run>("run");
    QTest::newRow("10 at its start") << "10" << 0 << Run{0, 2};
    QTest::newRow("10 at its last character") << "10" << 1 << Run{0, 2};
    QTest::newRow("1000 at its end") << "1000" << 4 << Run{0, 4};
    QTest::newRow("empty") << "" << 0 << Run{0, 0};
    QTest::newRow("beyond the text") << "18" << 3 << Run{-1, -1};
    QTest::newRow("before the text") << "18" << -1 << Run{-1, -1};
}

// A reader builds the line it speaks from the runs: a run that covers less
// than the text makes it say "1" for "10".
void AccessibilityTest::textBoxesReportOneRunOverTheirText() {
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(Run, run);
    for (QLineEdit* box : {f.level(), f.stat(0), f.effort(4)}) {
        box->setText(text);
        QCOMPARE(AttributeRun(box, offset), run);
        QAccessibleTextInterface* texts = Accessible(box)->textInterface();
        QCOMPARE(texts->text(0, texts->characterCount()), text);
        QCOMPARE(Accessible(box)->text(QAccessible::Value), text);
    }
    QCOMPARE(Accessible(f.level())->role(), QAccessible::EditableText);
    QVERIFY(Accessible(f.level())->state().editable);
}

// The list is named "Pokemon"; its value and text are the chosen species,
// empty while none is chosen; its one child is the list of items.
void AccessibilityTest::speciesListReadsTheChosenItem() {
    QAccessibleInterface* list = Accessible(f.species());
    QCOMPARE(list->role(), QAccessible::ComboBox);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Pokemon"));
    QCOMPARE(list->text(QAccessible::Value), QString());
    QCOMPARE(list->textInterface()->characterCount(), 0);
    for (const QString& name :
         {QStringLiteral("Bulbasaur"), QStringLiteral("Nidoran Female"), QStringLiteral("Celebi")}) {
        f.species()->setCurrentIndex(f.species()->findText(name));
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Pokemon"));
        QCOMPARE(list->text(QAccessible::Value), name);
        QCOMPARE(list->textInterface()->text(0, -1), name);
        int start = 0;
        int end = 0;
        list->textInterface()->attributes(0, &start, &end);
        QCOMPARE(end, name.size());
    }
    QCOMPARE(list->childCount(), 1);
    QCOMPARE(list->child(0)->object(), f.species()->view());
    QCOMPARE(list->indexOfChild(list->child(0)), 0);
}

// The toolkit's bridge passes on no checkable state: a check item is a check
// box, so that a reader says "checked" and "not checked".
void AccessibilityTest::checkItemsAreCheckBoxesWithTheirState() {
    QAccessibleInterface* menu = Accessible(f.find<QMenu>(QStringLiteral("optionsmnu")));
    QCOMPARE(menu->childCount(), 4);
    const QStringList names = {QStringLiteral("Recalculate"), QString(), QStringLiteral("Simple"),
                               QStringLiteral("Complex")};
    const std::vector<bool> checked = {false, false, true, false};
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* item = menu->child(i);
        QCOMPARE(menu->indexOfChild(item), i);
        QCOMPARE(item->parent()->object(), menu->object());
        if (i == 1) {
            QCOMPARE(item->role(), QAccessible::Separator);
            continue;
        }
        QCOMPARE(item->text(QAccessible::Name), names[i]);
        QCOMPARE(item->role(), QAccessible::CheckBox);
        QVERIFY(item->state().checkable);
        QCOMPARE(bool(item->state().checked), checked[static_cast<std::size_t>(i)]);
    }
    // Choosing Complex through its item: the marks follow.
    QAccessibleInterface* complex = menu->child(3);
    complex->actionInterface()->doAction(complex->actionInterface()->actionNames().value(0));
    QVERIFY(menu->child(3)->state().checked);
    QVERIFY(!menu->child(2)->state().checked);
    QVERIFY(f.effort(0)->isEnabled());
}

// The menu closes as a mode is chosen: an announcement confirms the choice.
void AccessibilityTest::choosingAModeIsConfirmed() {
    auto* announcer = f.find<QWidget>(QStringLiteral("announcer"));
    const auto announced = [&] { return Accessible(announcer)->text(QAccessible::Name); };
    f.action("complexmnu")->trigger();
    QCOMPARE(announced(), QStringLiteral("Complex mode: type the effort points of each stat."));
    QVERIFY(!announcer->isHidden());
    f.action("simplemnu")->trigger();
    QCOMPARE(announced(), QStringLiteral("Simple mode: choose Wild or Fully Trained."));
}

// A screen reader makes the toolkit send each key again once the reader has
// seen it: the Alt of Alt+O can arrive after O has opened the menu. That late
// Alt (not spontaneous) leaves the menu open; an Alt the user presses in the
// open menu still closes it.
void AccessibilityTest::aLateAltLeavesTheMenuOpen() {
    auto* menu = f.find<QMenu>(QStringLiteral("optionsmnu"));
    f.level()->setFocus();
    QTest::keyClick(f.level(), Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    QKeyEvent late(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(menu, &late);
    QCoreApplication::processEvents();
    QVERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Alt, Qt::AltModifier);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(f.state().simpleChecked, true);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
