// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// What assistive technology reads of the window, through the accessible
// interfaces the clients use: the announcer's first state, the controls'
// names, the text boxes' attribute runs and their other answers, the species
// list's value and caret, the check items' roles, states and actions, the
// confirmation of a mode chosen from the menu, a late Alt in an open menu,
// and the focus of a box told before its selection.
//
// The faults of the toolkit that the workarounds (ui/accessibility/) answer
// are shown on Qt's own widgets in qt_accessibility_test, a program of its
// own: here, every widget gets the workarounds. The toolkit tells clients nothing while
// no accessibility bridge is active, as on the offscreen platform: the tests
// of what clients are told run in accessibility_test_atspi, on xcb with Qt's
// AT-SPI bridge on, and are skipped here.
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFormLayout>
#include <QIntValidator>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/testsupport.h"
#include "ui/language.h"

using namespace orvane::testing;

namespace {

// Qt's own interface of a plain widget, whose name rule the toolkit's
// interfaces share.
struct QtsOwnRule : QAccessibleWidget {
    using QAccessibleWidget::QAccessibleWidget;
};

// While it lives, the window believes that a screen reader runs (or not):
// the toolkit tells its activation observers so.
class ReaderBelief {
public:
    explicit ReaderBelief(bool runs) { QAccessible::setActive(runs); }
    ~ReaderBelief() { QAccessible::setActive(QAccessible::isActive()); }
    ReaderBelief(const ReaderBelief&) = delete;
    ReaderBelief& operator=(const ReaderBelief&) = delete;
};

// The focus events a widget handles, in order ("in", "out").
class FocusEvents : public QObject {
public:
    explicit FocusEvents(QWidget* widget) { widget->installEventFilter(this); }
    QStringList seen;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            seen << QStringLiteral("in");
        } else if (event->type() == QEvent::FocusOut) {
            seen << QStringLiteral("out");
        }
        return false;
    }
};

// What a text box's interface answers, all but its attribute runs and
// geometry.
struct Answers {
    QString value;
    QString text;    // through the text interface, 0 to the count
    QString middle;  // 1 to 3
    int count = 0;
    int caret = 0;
    int selections = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
    QString shown;     // what the box holds
    QString selected;  // and has selected
    bool editable = false;
    bool readOnly = false;
    bool selectable = false;
    QAccessible::Role role = QAccessible::NoRole;
    bool operator==(const Answers&) const = default;
};

Answers AnswersOf(QLineEdit* box) {
    QAccessibleInterface* iface = Accessible(box);
    QAccessibleTextInterface* text = iface->textInterface();
    Answers a;
    a.value = iface->text(QAccessible::Value);
    a.count = text->characterCount();
    a.text = text->text(0, a.count);
    a.middle = text->text(1, 3);
    a.caret = text->cursorPosition();
    a.selections = text->selectionCount();
    text->selection(0, &a.selectionStart, &a.selectionEnd);
    a.shown = box->text();
    a.selected = box->selectedText();
    a.editable = iface->state().editable;
    a.readOnly = iface->state().readOnly;
    a.selectable = iface->state().selectableText;
    a.role = iface->role();
    return a;
}

// An edit a client makes through a text box's interface.
enum class Edit { None, Select, AddSelection, Deselect, Caret, Scroll, Replace, Insert, Delete, Value };

void Apply(Edit edit, QLineEdit* box) {
    QAccessibleInterface* iface = Accessible(box);
    QAccessibleTextInterface* text = iface->textInterface();
    QAccessibleEditableTextInterface* editable = iface->editableTextInterface();
    switch (edit) {
    case Edit::None:
        break;
    case Edit::Select:
        text->setSelection(0, 1, 3);
        break;
    case Edit::AddSelection:
        text->addSelection(0, 2);
        break;
    case Edit::Deselect:
        text->setSelection(0, 1, 3);
        text->removeSelection(0);
        break;
    case Edit::Caret:
        text->setCursorPosition(2);
        break;
    case Edit::Scroll:
        text->scrollToSubstring(1, 3);
        break;
    case Edit::Replace:
        editable->replaceText(1, 3, QStringLiteral("5"));
        break;
    case Edit::Insert:
        editable->insertText(1, QStringLiteral("2"));
        break;
    case Edit::Delete:
        editable->deleteText(0, 1);
        break;
    case Edit::Value:
        iface->setText(QAccessible::Value, QStringLiteral("42"));
        break;
    }
}

// A row of a test's data for each language, named by its code.
void LanguageRows() {
    QTest::addColumn<int>("language");
    const QStringList codes = LanguageCodes();
    for (int i = 0; i < static_cast<int>(codes.size()); ++i) {
        QTest::newRow(qPrintable(codes[i])) << i;
    }
}

// A row of a test's data for each way the keyboard moves into a box, as
// focusBy() takes it.
void WaysIntoABox() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("Shift+Tab") << "Shift+Tab";
    QTest::newRow("shortcut") << "shortcut";
}

}  // namespace

namespace QTest {
template <>
char* toString(const Answers& a) {
    return qstrdup(qPrintable(QStringLiteral("value \"%1\" text \"%2\" middle \"%3\" count %4 caret %5 "
                                             "selections %6 [%7, %8) shown \"%9\" selected \"%10\" "
                                             "editable %11 read-only %12 selectable %13 role %14")
                                  .arg(a.value, a.text, a.middle)
                                  .arg(a.count)
                                  .arg(a.caret)
                                  .arg(a.selections)
                                  .arg(a.selectionStart)
                                  .arg(a.selectionEnd)
                                  .arg(a.shown, a.selected)
                                  .arg(a.editable)
                                  .arg(a.readOnly)
                                  .arg(a.selectable)
                                  .arg(static_cast<int>(a.role))));
}
}  // namespace QTest

Q_DECLARE_METATYPE(Edit)

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f.open(); }
    void cleanup() {
        f.close();
        orvane::i18n::Use(orvane::Language::English);
    }

    void announcerIsSilentUntilTheFirstAnswer();
    void controlsAreNamedByQtsOwnRuleInEveryLanguage_data();
    void controlsAreNamedByQtsOwnRuleInEveryLanguage();

    void textBoxesReportOneRunOverTheirText_data();
    void textBoxesReportOneRunOverTheirText();
    void textBoxesAnswerAsQtsOwnLineEdit_data();
    void textBoxesAnswerAsQtsOwnLineEdit();
    void textBoxesTellWhereEachCharacterIsDrawn();
    void otherKindsOfBoxKeepQtsOwnInterface();

    void speciesListReadsTheChosenItem();
    void aNewChoiceOfTheClosedListMovesItsCaret();

    void checkItemsAreCheckBoxesWithTheirState();
    void menusAreNamedWithoutTheirMnemonic_data();
    void menusAreNamedWithoutTheirMnemonic();
    void choosingACheckItemThroughItsActionClosesTheMenu();
    void choosingAModeIsConfirmed();
    void aLateAltLeavesTheMenuOpen();

    void aBoxIsToldFocusedBeforeItsSelection_data();
    void aBoxIsToldFocusedBeforeItsSelection();
    void aBoxHandlesItsFocusAtOnce_data();
    void aBoxHandlesItsFocusAtOnce();
    void aBoxTheFocusLeftKeepsNothingSelected();

    void elsewhereTheWindowKeepsQtsOwnInterfaces();

private:
    // The window, active: it has the keyboard.
    bool activate() const {
        f.window->activateWindow();
        return QTest::qWaitForWindowActive(f.window.get());
    }

    // Moves the keyboard focus into `box` by `how`: "Tab" from the control
    // before it, "Shift+Tab" from the one after it, "shortcut" as a label's
    // mnemonic does.
    void focusBy(const QString& how, QLineEdit* box, QWidget* before, QWidget* after) const;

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

void AccessibilityTest::controlsAreNamedByQtsOwnRuleInEveryLanguage_data() {
    LanguageRows();
}

// The boxes and the species list are read by their own accessible name, else
// by the caption of the label they are the buddy of (without its mnemonic),
// which is the rule of Qt's own interfaces: the same names as Qt's in every
// language of the window.
void AccessibilityTest::controlsAreNamedByQtsOwnRuleInEveryLanguage() {
    QFETCH(int, language);
    f.openIn(static_cast<orvane::Language>(language));
    std::vector<QWidget*> controls = {f.species(), f.level()};
    for (int k = 0; k < 5; ++k) {
        controls.push_back(f.stat(k));
        controls.push_back(f.effort(k));
    }
    const auto labels = f.window->findChildren<QLabel*>();
    for (QWidget* control : controls) {
        QString expected = control->accessibleName();
        if (expected.isEmpty()) {
            const auto label = std::find_if(labels.cbegin(), labels.cend(),
                                            [control](const QLabel* l) { return l->buddy() == control; });
            QVERIFY(label != labels.cend());
            expected = (*label)->text().remove(QRegularExpression(QStringLiteral("&(?!&)")));
        }
        QVERIFY2(!expected.isEmpty(), qPrintable(control->objectName()));
        QCOMPARE(Accessible(control)->text(QAccessible::Name), expected);
        QCOMPARE(QtsOwnRule(control).text(QAccessible::Name), expected);
    }
    QCOMPARE(Accessible(f.species())->text(QAccessible::Name), f.find<QLabel>(orvane::objectname::pokemonlbl)->text());
    QCOMPARE(Accessible(f.level())->text(QAccessible::Name), f.find<QLabel>(orvane::objectname::levellbl)->text());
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
    if (!kAtSpi) {
        QSKIP("the window's boxes keep Qt's own runs where the toolkit does not speak AT-SPI");
    }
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

void AccessibilityTest::textBoxesAnswerAsQtsOwnLineEdit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Edit>("edit");
    QTest::newRow("10 as it is") << "10" << Edit::None;
    QTest::newRow("empty") << "" << Edit::None;
    QTest::newRow("1000, 1 to 3 selected") << "1000" << Edit::Select;
    QTest::newRow("1000, a selection added") << "1000" << Edit::AddSelection;
    QTest::newRow("1000, a selection removed") << "1000" << Edit::Deselect;
    QTest::newRow("1000, the caret moved") << "1000" << Edit::Caret;
    QTest::newRow("1000, scrolled to 1 to 3") << "1000" << Edit::Scroll;
    QTest::newRow("1000, 1 to 3 replaced") << "1000" << Edit::Replace;
    QTest::newRow("18, a digit inserted") << "18" << Edit::Insert;
    QTest::newRow("18, a digit deleted") << "18" << Edit::Delete;
    QTest::newRow("18, its value set") << "18" << Edit::Value;
}

// Apart from their runs, the window's text boxes answer clients as Qt's own
// line edit does, and take their edits alike.
void AccessibilityTest::textBoxesAnswerAsQtsOwnLineEdit() {
    QFETCH(QString, text);
    QFETCH(Edit, edit);
    // Qt's own line edit: a validator that takes every text keeps Qt's own
    // interface on it and changes none of its answers.
    QLineEdit own;
    own.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(".*")), &own));
    for (QLineEdit* box : {f.level(), f.stat(3)}) {
        box->setText(text);
        own.setText(text);
        Apply(edit, box);
        Apply(edit, &own);
        QCOMPARE(AnswersOf(box), AnswersOf(&own));
    }
}

// Where each character of a box is drawn: one after the other inside the
// box, as wide as the font draws it, and found again at its place.
void AccessibilityTest::textBoxesTellWhereEachCharacterIsDrawn() {
    QLineEdit* box = f.stat(0);
    box->setText(QStringLiteral("1000"));
    QAccessibleTextInterface* text = Accessible(box)->textInterface();
    const QRect area(box->mapToGlobal(QPoint(0, 0)), box->size());
    const QFontMetrics metrics(box->font());
    int left = area.left();
    for (int i = 0; i < 4; ++i) {
        const QRect glyph = text->characterRect(i);
        QVERIFY2(area.contains(glyph), qPrintable(QStringLiteral("character %1").arg(i)));
        QVERIFY(glyph.left() >= left);
        QCOMPARE(glyph.width(), metrics.horizontalAdvance(box->text().at(i)));
        QCOMPARE(text->offsetAtPoint(QPoint(glyph.left() + glyph.width() / 4, glyph.center().y())), i);
        left = glyph.right();
    }
    QCOMPARE(text->characterRect(4), QRect());
}

// The window's text boxes answer as Qt's own line edit of normal echo without
// a validator; a box of another kind keeps Qt's own interface, which keeps a
// hidden text hidden and refuses a value its validator does not accept.
void AccessibilityTest::otherKindsOfBoxKeepQtsOwnInterface() {
    auto* hidden = new QLineEdit(QStringLiteral("10"), f.window.get());
    hidden->setEchoMode(QLineEdit::Password);
    QVERIFY(Accessible(hidden)->text(QAccessible::Value) != hidden->text());
    auto* checked = new QLineEdit(QStringLiteral("10"), f.window.get());
    checked->setValidator(new QIntValidator(0, 99, checked));
    Accessible(checked)->setText(QAccessible::Value, QStringLiteral("abc"));
    QCOMPARE(checked->text(), QStringLiteral("10"));
}

// The list is named "Pokemon"; its value and text are the chosen species,
// empty while none is chosen; its one child is the list of items.
void AccessibilityTest::speciesListReadsTheChosenItem() {
    QAccessibleInterface* list = Accessible(f.species());
    QCOMPARE(list->role(), QAccessible::ComboBox);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Pokemon"));
    for (const QString& name :
         {QStringLiteral("Bulbasaur"), QStringLiteral("Nidoran Female"), QStringLiteral("Celebi")}) {
        f.species()->setCurrentIndex(f.species()->findText(name));
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Pokemon"));
        QCOMPARE(list->text(QAccessible::Value), name);
    }
    QCOMPARE(list->childCount(), 1);
    QCOMPARE(list->child(0)->object(), f.species()->view());
    QCOMPARE(list->indexOfChild(list->child(0)), 0);
    if (!kAtSpi) {
        return;
    }
    f.species()->setCurrentIndex(-1);
    QCOMPARE(list->text(QAccessible::Value), QString());
    QCOMPARE(list->textInterface()->characterCount(), 0);
    for (const QString& name : {QStringLiteral("Bulbasaur"), QStringLiteral("Nidoran Female")}) {
        f.species()->setCurrentIndex(f.species()->findText(name));
        QCOMPARE(list->textInterface()->text(0, -1), name);
        int start = 0;
        int end = 0;
        list->textInterface()->attributes(0, &start, &end);
        QCOMPARE(end, name.size());
    }
}

// A new choice on the closed list that has the focus moves the caret of its
// text to the other end, which a reader takes as a new line to say; a choice
// while the list is open, or without the focus, moves nothing.
void AccessibilityTest::aNewChoiceOfTheClosedListMovesItsCaret() {
    if (!kAtSpi) {
        QSKIP("Qt's own combo box where the toolkit does not speak AT-SPI");
    }
    if (!BridgeActive()) {
        QSKIP("no accessibility bridge: run in accessibility_test_atspi");
    }
    QVERIFY(activate());
    f.species()->setFocus();
    QTRY_VERIFY(f.species()->hasFocus());
    const Listener listener;
    const auto carets = [this] {
        QList<int> at;
        for (const Told& told : Heard()) {
            if (told.object == f.species() && told.type == QAccessible::TextCaretMoved) {
                at << told.caret;
            }
        }
        return at;
    };
    QTest::keyClick(f.species(), Qt::Key_Down);  // Bulbasaur
    QTest::keyClick(f.species(), Qt::Key_Down);  // Ivysaur
    QTest::keyClick(f.species(), Qt::Key_Up);    // Bulbasaur
    QCOMPARE(carets(), (QList<int>{9, 0, 9}));
    f.species()->showPopup();
    QTRY_VERIFY(f.species()->view()->isVisible());
    f.species()->setCurrentIndex(7);
    f.species()->hidePopup();
    QTRY_VERIFY(!f.species()->view()->isVisible());
    f.level()->setFocus();
    f.species()->setCurrentIndex(5);
    QCOMPARE(carets().size(), 3);
}

// The toolkit's bridge passes on no checkable state: a check item is a check
// box, so that a reader says "checked" and "not checked", toggled by its
// action. Qt's own check item is a menu item, pressed.
void AccessibilityTest::checkItemsAreCheckBoxesWithTheirState() {
    if (!kAtSpi) {
        QSKIP("Qt's own menu items where the toolkit does not speak AT-SPI");
    }
    QAccessibleInterface* menu = Accessible(f.find<QMenu>(orvane::objectname::optionsmnu));
    QCOMPARE(menu->childCount(), 4);
    QCOMPARE(menu->text(QAccessible::Name), QStringLiteral("Options"));
    const QStringList names = {QStringLiteral("Recalculate"), QString(), QStringLiteral("Simple"),
                               QStringLiteral("Complex")};
    const std::vector<bool> checked = {false, false, true, false};
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* item = menu->child(i);
        QCOMPARE(menu->indexOfChild(item), i);
        QCOMPARE(item->parent()->object(), menu->object());
        if (i == 1) {
            QCOMPARE(item->role(), QAccessible::Separator);
            QCOMPARE(item->actionInterface()->actionNames(), QStringList());
            continue;
        }
        QCOMPARE(item->text(QAccessible::Name), names[i]);
        QCOMPARE(item->role(), QAccessible::CheckBox);
        QVERIFY(item->state().checkable);
        QCOMPARE(bool(item->state().checked), checked[static_cast<std::size_t>(i)]);
        QCOMPARE(item->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
    }
    // Choosing Complex through its item: the marks follow.
    QAccessibleInterface* complex = menu->child(3);
    complex->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(menu->child(3)->state().checked);
    QVERIFY(!menu->child(2)->state().checked);
    QVERIFY(f.effort(0)->isEnabled());
}

void AccessibilityTest::menusAreNamedWithoutTheirMnemonic_data() {
    LanguageRows();
}

// The menu bar's item, its menu and the menu's items are named by their
// captions as they read, in every language: without the "&", and without
// the bracketed letter of the Japanese and Korean convention ("再計算(&R)"
// is "再計算"). The key that chooses each is still told.
void AccessibilityTest::menusAreNamedWithoutTheirMnemonic() {
    QFETCH(int, language);
    if (!kAtSpi) {
        QSKIP("Qt's own menu items where the toolkit does not speak AT-SPI");
    }
    f.openIn(static_cast<orvane::Language>(language));
    // What the caption reads as: the bracketed mnemonic and the blanks
    // before it left out, then each "&" that marks a letter.
    const auto reads = [](QString caption) {
        caption.remove(QRegularExpression(QStringLiteral("\\s*[(（]&[^&\\s][)）]")));
        return caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    };
    // The letter a caption's mnemonic chooses.
    const auto letter = [](const QString& caption) {
        const QRegularExpressionMatch mnemonic = QRegularExpression(QStringLiteral("&([^&])")).match(caption);
        return mnemonic.hasMatch() ? mnemonic.captured(1).toUpper() : QString();
    };
    auto* options = f.find<QMenu>(orvane::objectname::optionsmnu);
    QAccessibleInterface* bar = Accessible(f.window->menuBar());
    QCOMPARE(bar->childCount(), 1);
    QAccessibleInterface* opener = bar->child(0);
    QCOMPARE(opener->object(), options->menuAction());
    QCOMPARE(bar->indexOfChild(opener), 0);
    std::vector<std::pair<QAccessibleInterface*, QString>> named = {{opener, options->title()},
                                                                    {Accessible(options), options->title()}};
    for (QAction* action : options->actions()) {
        if (!action->isSeparator()) {
            named.emplace_back(Accessible(action), action->text());
        }
    }
    for (const auto& [iface, caption] : named) {
        const QString name = iface->text(QAccessible::Name);
        QCOMPARE(name, reads(caption));
        QVERIFY2(!name.isEmpty() && !name.contains(QLatin1Char('&')) &&
                     !name.contains(QLatin1Char('(') + letter(caption) + QLatin1Char(')')),
                 qPrintable(name));
    }
    QCOMPARE(opener->text(QAccessible::Accelerator),
             QKeySequence(Qt::ALT | Qt::Key_O).toString(QKeySequence::NativeText));
    // Otherwise the menu bar's item answers as Qt's own.
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Wrap"));
    QAccessibleInterface* own = Accessible(window.menuBar())->child(0);
    QCOMPARE(opener->role(), own->role());
    QCOMPARE(opener->actionInterface()->actionNames(), own->actionInterface()->actionNames());
    QCOMPARE(opener->childCount(), 1);
    QCOMPARE(opener->child(0)->object(), options);
    QCOMPARE(Accessible(options)->parent()->object(), options->menuAction());
    // Its action opens the menu, and closes it again.
    opener->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(options->isVisible());
    QVERIFY(opener->state().focused);
    opener->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(!options->isVisible());
}

// A check item chosen through its action closes the open menu, as choosing
// it from the keyboard does, and the choice is confirmed.
void AccessibilityTest::choosingACheckItemThroughItsActionClosesTheMenu() {
    if (!kAtSpi) {
        QSKIP("Qt's own menu items where the toolkit does not speak AT-SPI");
    }
    auto* menu = f.find<QMenu>(orvane::objectname::optionsmnu);
    auto* announcer = f.find<QWidget>(QStringLiteral("announcer"));
    QVERIFY(activate());
    f.level()->setFocus();
    QTest::keyClick(f.level(), Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    QAccessibleInterface* complex = Accessible(menu)->child(3);
    complex->actionInterface()->doAction(complex->actionInterface()->actionNames().value(0));
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(f.state().complexChecked);
    QCOMPARE(Accessible(announcer)->text(QAccessible::Name),
             QStringLiteral("Complex mode: type the effort points of each stat."));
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
// Alt (not spontaneous) leaves the menu open while a reader runs; an Alt the
// user presses in the open menu still closes it. Without a reader, no key
// comes late, and the toolkit's rule stands. The fault itself shows on the
// bus only (the toolkit part of atspi_test).
void AccessibilityTest::aLateAltLeavesTheMenuOpen() {
    if (!kAtSpi) {
        QSKIP("no bridge sends keys again where the toolkit does not speak AT-SPI");
    }
    auto* menu = f.find<QMenu>(orvane::objectname::optionsmnu);
    QVERIFY(activate());
    const auto openMenu = [&] {
        f.level()->setFocus();
        QTest::keyClick(f.level(), Qt::Key_O, Qt::AltModifier);
        return QTest::qWaitFor([&] { return menu->isVisible(); });
    };
    const auto lateAlt = [&] {
        QKeyEvent late(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(menu, &late);
    };
    {
        const ReaderBelief reader(true);
        QVERIFY(openMenu());
        lateAlt();
        QCoreApplication::processEvents();
        QVERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Alt, Qt::AltModifier);
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(f.state().simpleChecked, true);
    }
    const ReaderBelief noReader(false);
    QVERIFY(openMenu());
    lateAlt();
    QTRY_VERIFY(!menu->isVisible());
}

void AccessibilityTest::aBoxIsToldFocusedBeforeItsSelection_data() {
    WaysIntoABox();
}

// A box that takes the focus from the keyboard selects its text: clients are
// told of its focus first, so that a reader announces the box instead of
// following its caret.
void AccessibilityTest::aBoxIsToldFocusedBeforeItsSelection() {
    if (!kAtSpi) {
        QSKIP("the toolkit's own order where it does not speak AT-SPI");
    }
    if (!BridgeActive()) {
        QSKIP("no accessibility bridge: run in accessibility_test_atspi");
    }
    QFETCH(QString, how);
    QVERIFY(activate());
    f.level()->setText(QStringLiteral("10"));
    const Listener listener;
    focusBy(how, f.level(), f.species(), f.option(0));
    QCOMPARE(f.level()->selectedText(), QStringLiteral("10"));
    const int focus = Listener::first(f.level(), QAccessible::Focus);
    const int selection = Listener::first(f.level(), QAccessible::TextSelectionChanged);
    QVERIFY2(focus >= 0 && selection >= 0,
             qPrintable(QStringLiteral("focus %1, selection %2").arg(focus).arg(selection)));
    QVERIFY2(focus < selection, qPrintable(QStringLiteral("focus %1, selection %2").arg(focus).arg(selection)));
}

void AccessibilityTest::aBoxHandlesItsFocusAtOnce_data() {
    WaysIntoABox();
}

// Telling the reader first holds nothing back: while a reader runs, a box
// handles its focus as it takes it, selecting its text.
void AccessibilityTest::aBoxHandlesItsFocusAtOnce() {
    QFETCH(QString, how);
    const ReaderBelief reader(true);
    QVERIFY(activate());
    f.level()->setText(QStringLiteral("10"));
    const FocusEvents level(f.level());
    focusBy(how, f.level(), f.species(), f.option(0));
    QCOMPARE(level.seen, QStringList{QStringLiteral("in")});
    QCOMPARE(f.level()->selectedText(), QStringLiteral("10"));
}

// A box that the focus passes through at once (Tab, Tab before the event
// loop runs again) keeps nothing selected, and has handled the focus and its
// loss in that order, nothing after.
void AccessibilityTest::aBoxTheFocusLeftKeepsNothingSelected() {
    const ReaderBelief reader(true);
    QVERIFY(activate());
    f.level()->setText(QStringLiteral("10"));
    f.species()->setFocus();
    const FocusEvents level(f.level());
    QTest::keyClick(f.species(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    QVERIFY(f.option(0)->hasFocus());
    QVERIFY2(!f.level()->hasSelectedText(), qPrintable(level.seen.join(QLatin1Char(' '))));
    QVERIFY2(level.seen.value(level.seen.size() - 1) == QLatin1String("out"),
             qPrintable(level.seen.join(QLatin1Char(' '))));
    QCOMPARE(level.seen, (QStringList{QStringLiteral("in"), QStringLiteral("out")}));
}

void AccessibilityTest::focusBy(const QString& how, QLineEdit* box, QWidget* before, QWidget* after) const {
    if (how == QLatin1String("Tab")) {
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
    } else if (how == QLatin1String("Shift+Tab")) {
        after->setFocus();
        QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier);
    } else {
        before->setFocus();
        box->setFocus(Qt::ShortcutFocusReason);
    }
    QVERIFY(box->hasFocus());
}

// Where the toolkit speaks no AT-SPI (Windows: UI Automation), the window's
// controls have the toolkit's own interfaces, as Qt's own widgets do.
void AccessibilityTest::elsewhereTheWindowKeepsQtsOwnInterfaces() {
    if (kAtSpi) {
        QSKIP("the toolkit speaks AT-SPI: the workarounds are tested above");
    }
    QtWidgets qt;
    qt.box->setText(QStringLiteral("10"));
    f.level()->setText(QStringLiteral("10"));
    QCOMPARE(AttributeRun(f.level(), 1), AttributeRun(qt.box, 1));
    QVERIFY(Accessible(f.species())->textInterface() == nullptr);
    auto* options = f.find<QMenu>(orvane::objectname::optionsmnu);
    QAccessibleInterface* item = Accessible(options)->child(0);
    QAccessibleInterface* own = Accessible(&qt.menu)->child(0);
    QCOMPARE(item->role(), own->role());
    QCOMPARE(item->actionInterface()->actionNames(), own->actionInterface()->actionNames());
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
