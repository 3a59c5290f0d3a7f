// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The faults of Qt 6.4 that the window's accessibility workarounds answer
// (ui/accessibility/), shown on Qt's own widgets in a program that makes no
// window of Orvane's, so that they keep the toolkit's own interfaces: once a
// test fails, the toolkit is mended and the workaround its message names can
// go. (The faults that only the bus shows, of the check items and the late
// Alt, are shown by the toolkit part of tests/a11y/atspi_test.py.) The test
// of the order of what clients are told runs in qt_accessibility_test_atspi,
// with Qt's AT-SPI bridge on, and is skipped here.
#include <QAccessible>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "tests/support/testsupport.h"

using namespace orvane::testing;

class QtAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void qtLineEditReportsAnEmptyRun();
    void qtComboBoxIsNamedByItsItemWithoutACaret();
    void qtMenuCheckItemIsAPlainMenuItem();
    void qtNamesAMenuItemWithItsBracketedMnemonic();
    void qtTellsALineEditsSelectionBeforeItsFocus();
};

// Qt's own line edit answers an attribute run with an empty one at its
// offset, where AT-SPI asks for the run that holds the offset: on every
// platform, Windows too. Once this fails, the window's text boxes can keep
// Qt's own interface (ui/accessibility/wholeruntextbox.cpp goes).
void QtAccessibilityTest::qtLineEditReportsAnEmptyRun() {
    QtWidgets qt;
    for (const int offset : {0, 1}) {
        const Run run = AttributeRun(qt.box, offset);
        QVERIFY2(!(run.start <= offset && offset < run.end),
                 "Qt's own line edit reports a run that holds its offset: WholeRunTextBox can go");
    }
}

// Qt's own combo box, on a toolkit that speaks AT-SPI, is named after its
// chosen item, and has no text whose caret a reader could follow. Once this
// fails, the species list may keep Qt's own interface if Orca says the new
// choice of Qt's own list (ui/accessibility/chosenitemlist.cpp goes).
void QtAccessibilityTest::qtComboBoxIsNamedByItsItemWithoutACaret() {
    QtWidgets qt;
    QAccessibleInterface* list = Accessible(qt.list);
    QVERIFY2(list->textInterface() == nullptr,
             "Qt's own combo box has a text and a caret: see whether ChosenItemList can go");
    if (kAtSpi) {
        QVERIFY2(list->text(QAccessible::Name) == QStringLiteral("Bulbasaur"),
                 "Qt's own combo box is named by its label: see whether ChosenItemList can go");
    }
}

// Qt's own check item of a menu is a menu item, checkable, that is pressed:
// the window's are check boxes that are toggled (checkboxmenuitems.cpp).
void QtAccessibilityTest::qtMenuCheckItemIsAPlainMenuItem() {
    QtWidgets qt;
    QAccessibleInterface* own = Accessible(&qt.menu)->child(0);
    QCOMPARE(own->role(), QAccessible::MenuItem);
    QVERIFY(own->state().checkable);
    QCOMPARE(own->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
}

// Qt's own menu bar item and menu item leave out only the "&" of a caption:
// the bracketed mnemonic that Japanese and Korean captions carry after the
// word stays in the name, and Orca reads "オプション(O)" as "オプション
// カッコ O カッコトジ". Once this fails, the toolkit is mended and the
// window's menu bar items can keep Qt's own interface
// (ui/accessibility/menubaritem.cpp goes).
void QtAccessibilityTest::qtNamesAMenuItemWithItsBracketedMnemonic() {
    QMainWindow window;
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("オプション(&O)"));
    menu->addAction(QStringLiteral("再計算(&R)"));
    QAccessibleInterface* bar = Accessible(window.menuBar());
    QCOMPARE(bar->childCount(), 1);
    QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("オプション(O)"));
}

// Qt tells clients of a line edit's selection, which it makes as it takes
// the focus by Tab, before it tells them of its focus. Once this fails, the
// window's boxes need no help (ui/accessibility/focusfirst.cpp goes).
void QtAccessibilityTest::qtTellsALineEditsSelectionBeforeItsFocus() {
    if (!BridgeActive()) {
        QSKIP("no accessibility bridge: run in qt_accessibility_test_atspi");
    }
    QtWidgets qt;
    qt.window.show();
    qt.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&qt.window));
    qt.first->setFocus();
    QTRY_VERIFY(qt.first->hasFocus());
    const Listener listener;
    QTest::keyClick(qt.first, Qt::Key_Tab);
    QVERIFY(qt.box->hasFocus());
    const int focus = Listener::first(qt.box, QAccessible::Focus);
    const int selection = Listener::first(qt.box, QAccessible::TextSelectionChanged);
    QVERIFY(focus >= 0 && selection >= 0);
    QVERIFY2(selection < focus, "Qt tells a line edit's focus before its selection: FocusFirst can go");
}

QTEST_MAIN(QtAccessibilityTest)
#include "qt_accessibility_test.moc"
