// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The window in each language of the games: the desktop's choice, the species
// list and the stat rows against the names files, the same answer as in
// English, the translated messages, announcements and menu mnemonics, and
// Qt's own texts.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFile>
#include <QGlyphRun>
#include <QMenu>
#include <QMessageBox>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTimer>

#include <optional>

#include "tests/support/testsupport.h"
#include "ui/announcer.h"
#include "ui/language.h"
#include "ui/namesearch.h"
#include "ui/specieslist.h"

using orvane::Language;
using orvane::testing::LanguageCode;
using orvane::testing::NamesColumn;
using orvane::testing::Translations;
using orvane::testing::WindowFixture;

namespace {

// One language as a player meets it. The window's own words are those of
// the language's Qt Linguist file (Translations); these are Qt's, from its
// own translations, and the menu's letters.
struct Case {
    Language language;
    const char* ok;                 // the message box's button, from Qt's own translation
    const char* selectAll;          // a text box's context menu item, from Qt's own translation
    const char* selectAllKeys;      // its shortcut, with the key names of Qt's own translation
    std::array<char, 4> mnemonics;  // Options, then Recalculate, Simple, Complex
};

const std::array<Case, 7> kCases{{
    {Language::English, "OK", "Select All", "Ctrl+A", {'o', 'r', 's', 'c'}},
    {Language::Japanese, "OK", "すべてを選択", "Ctrl+A", {'o', 'r', 's', 'c'}},
    {Language::German, "OK", "Alles auswählen", "Strg+A", {'o', 'n', 'e', 'k'}},
    {Language::French, "OK", "Tout sélectionner", "Ctrl+A", {'o', 'r', 's', 'c'}},
    {Language::Italian, "OK", "Seleziona tutto", "Ctrl+A", {'o', 'r', 's', 'c'}},
    {Language::Spanish, "Aceptar", "Seleccionar todo", "Control+A", {'o', 'r', 's', 'c'}},
    {Language::Korean, "확인", "모두 선택", "Ctrl+A", {'o', 'r', 's', 'c'}},
}};

const char* const kForm = "orvane::OrvaneForm";
const char* const kLevelMissing = "Please enter a level amount.";
const char* const kEffortTooLow = "One of the Effort Points Values is too low. Please make sure it is at least 2.";

QString Code(const Case& c) {
    return LanguageCode(c.language);
}

// Whether a text of the window is a translation, not the English source
// left in its place: in every language but English, the sentences and the
// buttons' captions differ from the English ones.
bool Translated(const Case& c, const QString& text, const char* english) {
    return c.language == Language::English ? text == QString::fromUtf8(english) : text != QString::fromUtf8(english);
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void choosesTheDesktopsFirstLanguageThatOrvaneHas_data();
    void choosesTheDesktopsFirstLanguageThatOrvaneHas();

    void speciesListAndStatRowsInTheLanguage_data() { languages(); }
    void speciesListAndStatRowsInTheLanguage();
    void sameAnswerAsInEnglish_data() { languages(); }
    void sameAnswerAsInEnglish();
    void refusalInTheLanguage_data() { languages(); }
    void refusalInTheLanguage();
    void wordsOfTheLanguage_data() { languages(); }
    void wordsOfTheLanguage();
    void sexSignsInTheFontOfTheirName_data() { languages(); }
    void sexSignsInTheFontOfTheirName();
    void refusalsBreakBetweenWords_data();
    void refusalsBreakBetweenWords();
    void menuMnemonicsOfTheLanguage_data() { languages(); }
    void menuMnemonicsOfTheLanguage();
    void qtsOwnTextsInTheLanguage_data() { languages(); }
    void qtsOwnTextsInTheLanguage();

    void initTestCase() { defaultFont_ = QApplication::font(); }
    void cleanup() {
        f.close();
        QApplication::setFont(defaultFont_);
        orvane::i18n::Use(Language::English);
    }

private:
    static void languages() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < kCases.size(); ++i) {
            QTest::newRow(qPrintable(Code(kCases[i]))) << static_cast<int>(i);
        }
    }
    // The window in the row's language.
    const Case& open() {
        QFETCH(int, index);
        const Case& c = kCases[static_cast<std::size_t>(index)];
        orvane::i18n::Use(c.language);
        f.open();
        return c;
    }

    WindowFixture f;
    QFont defaultFont_;
};

void LanguageTest::choosesTheDesktopsFirstLanguageThatOrvaneHas_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<int>("chosen");
    const auto row = [](const char* name, const QStringList& names, Language chosen) {
        QTest::newRow(name) << names << static_cast<int>(chosen);
    };
    row("none", {}, Language::English);
    row("C", {"C"}, Language::English);
    row("German", {"de-DE", "de"}, Language::German);
    row("Austrian German", {"de-AT"}, Language::German);
    row("Japanese", {"ja-JP"}, Language::Japanese);
    row("Korean", {"ko-KR"}, Language::Korean);
    row("a language Orvane has not, then one it has", {"pt-BR", "nl", "fr-CA"}, Language::French);
    row("English first, then another", {"en-GB", "it-IT"}, Language::English);
    row("Spanish before English", {"es-MX", "en-US"}, Language::Spanish);
    row("POSIX form", {"it_IT.UTF-8"}, Language::Italian);
    row("upper case", {"DE"}, Language::German);
    row("Low German is not German", {"nds-DE", "ja"}, Language::Japanese);
    row("a script subtag", {"ja-Latn"}, Language::Japanese);
}

void LanguageTest::choosesTheDesktopsFirstLanguageThatOrvaneHas() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(int, chosen);
    QCOMPARE(static_cast<int>(orvane::i18n::Choose(uiLanguages)), chosen);
}

// Exactly the language's column of the names files, in table order, symbols
// and full-width digits as they stand.
void LanguageTest::speciesListAndStatRowsInTheLanguage() {
    const Case& c = open();
    const QStringList names = NamesColumn(QStringLiteral(":/tests/species-names.tsv"), Code(c));
    QCOMPARE(names.size(), 251);
    QStringList items;
    for (int i = 0; i < f.species()->count(); ++i) {
        items << f.species()->itemText(i);
    }
    QCOMPARE(items, names);
    QCOMPARE(f.species()->currentIndex(), -1);
    if (c.language == Language::Japanese) {
        // Each name is found by its usual romanisation too ("Hitokage").
        const QStringList romanised =
            NamesColumn(QStringLiteral(":/tests/species-names.tsv"), QStringLiteral("ja-Latn"));
        QStringList keys;
        for (int i = 0; i < f.species()->count(); ++i) {
            const QStringList found = orvane::SpeciesSearchKeys(Language::Japanese, static_cast<std::size_t>(i));
            keys << (found.contains(romanised.value(i)) ? romanised.value(i) : found.join(QLatin1Char('|')));
        }
        QCOMPARE(keys, romanised);
    }

    const QStringList stats = NamesColumn(QStringLiteral(":/tests/stat-names.tsv"), Code(c));
    for (int k = 0; k < 5; ++k) {
        const QString name = stats.value(k);
        QCOMPARE(f.find<QLabel>(orvane::testing::Indexed(orvane::objectname::statlbl, k))->text(), name);
        // A box's name says its row and its column, in the same language.
        QVERIFY2(f.stat(k)->accessibleName().contains(name), qPrintable(f.stat(k)->accessibleName()));
        QVERIFY2(f.effort(k)->accessibleName().contains(name), qPrintable(f.effort(k)->accessibleName()));
        QVERIFY(f.stat(k)->accessibleName() != f.effort(k)->accessibleName());
    }
}

// The README's wild Bulbasaur at level 10, picked by its name in the language.
void LanguageTest::sameAnswerAsInEnglish() {
    const Case& c = open();
    const QString bulbasaur = NamesColumn(QStringLiteral(":/tests/species-names.tsv"), Code(c)).value(0);
    f.enter(bulbasaur, QStringLiteral("10"), orvane::testing::kBulbasaurAt10.stats);
    QCOMPARE(f.species()->currentText(), bulbasaur);
    f.click(f.calculate());
    QCOMPARE(f.messages, QStringList());
    QCOMPARE(f.rows(), orvane::testing::kBulbasaurAt10Wild);
    // The announcement's first sentence: the Attack row, by the games' name
    // of the stat.
    const Translations t(c.language);
    const QString attack = NamesColumn(QStringLiteral(":/tests/stat-names.tsv"), Code(c)).value(0);
    const QString firstSentence = t("Announcer", "%1.", "a row's DVs as a sentence")
                                      .arg(t("Announcer", "%1 DVs: %2", "a row's DVs: the stat, then its DVs or none")
                                               .arg(attack, QStringLiteral("0")));
    QVERIFY2(Translated(c, firstSentence, "Attack DVs: 0."), qPrintable(firstSentence));
    const QString announced = f.find<orvane::Announcer>(QStringLiteral("announcer"))->message();
    QVERIFY2(announced.startsWith(firstSentence), qPrintable(announced + QLatin1String(" | ") + firstSentence));

    // Narrowing by the level 20 observation, as in English.
    const QString calculate = f.calculate()->text();
    f.action("recalcmenu")->trigger();
    QVERIFY(f.calculate()->text() != calculate);
    f.enter(bulbasaur, QStringLiteral("20"), orvane::testing::kBulbasaurAt20.stats);
    f.click(f.calculate());
    QCOMPARE(f.rows(), orvane::testing::kBulbasaurNarrowed);

    // Numbers read alike in every language: the comma is no decimal point,
    // reading stops there ("10,9" is level 10, not 10.9, which rounds to 11).
    f.action("recalcmenu")->trigger();
    f.enter(bulbasaur, QStringLiteral("10,9"), orvane::testing::kBulbasaurAt10.stats);
    f.click(f.calculate());
    QCOMPARE(f.rows(), orvane::testing::kBulbasaurAt10Wild);
}

// The translated message, in the real box: titled "Orvane", Qt's translated OK.
void LanguageTest::refusalInTheLanguage() {
    const Case& c = open();
    const QString levelMissing = Translations(c.language)("RequestMessage", kLevelMissing);
    QVERIFY2(Translated(c, levelMissing, kLevelMissing), qPrintable(levelMissing));
    f.click(f.calculate());
    QCOMPARE(f.messages, QStringList{levelMissing});

    f.window->setMessageHandler(&orvane::OrvaneForm::showMessageBox);
    std::optional<std::array<QString, 3>> seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        seen = {box->windowTitle(), box->text(), ok != nullptr ? ok->text() : QString()};
        box->done(0);
    });
    f.click(f.calculate());
    QVERIFY2(seen.has_value(), "no modal box was open");
    QCOMPARE((*seen)[0], QStringLiteral("Orvane"));
    QCOMPARE((*seen)[1], levelMissing);
    QCOMPARE((*seen)[2].remove(QLatin1Char('&')), QString::fromUtf8(c.ok));
}

// The buttons' captions in both modes, the menu's items and a refusal, as
// the language's players would have them.
void LanguageTest::wordsOfTheLanguage() {
    const Case& c = open();
    const Translations t(c.language);
    for (const char* english : {"Calculate DV", "Recalculate DV", "Reset"}) {
        QVERIFY2(Translated(c, t(kForm, english), english), english);
    }
    QCOMPARE(f.calculate()->text(), t(kForm, "Calculate DV"));
    f.action("recalcmenu")->trigger();
    QCOMPARE(f.calculate()->text(), t(kForm, "Recalculate DV"));
    QCOMPARE(f.reset()->text(), t(kForm, "Reset"));
    QCOMPARE(f.action("recalcmenu")->text(), t(kForm, "&Recalculate"));
    QCOMPARE(f.action("simplemnu")->text(), t(kForm, "&Simple"));
    QCOMPARE(f.action("complexmnu")->text(), t(kForm, "&Complex"));

    f.action("recalcmenu")->trigger();
    f.action("complexmnu")->trigger();
    f.enter(NamesColumn(QStringLiteral(":/tests/species-names.tsv"), Code(c)).value(0), QStringLiteral("10"),
            orvane::testing::kBulbasaurAt10.stats);
    f.typeEfforts({"2", "2", "1", "2", "2"});
    f.click(f.calculate());
    const QString effortTooLow = t("RequestMessage", kEffortTooLow);
    QVERIFY2(Translated(c, effortTooLow, kEffortTooLow), qPrintable(effortTooLow));
    QCOMPARE(f.messages, QStringList{effortTooLow});
}

// The families a text is drawn from at a font, run by run.
QStringList DrawnFamilies(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        families << run.rawFont().familyName();
    }
    return families;
}

// A name with a sex sign (Nidoran's) is drawn from one font, the one of its
// letters, in the closed list and in the open one: next to Hangul or kana a
// sign taken from the Latin font reads as another letter (♀ as 우).
void LanguageTest::sexSignsInTheFontOfTheirName() {
    // A desktop font with the signs and without Hangul or kana, as most have.
    QFont latin = defaultFont_;
    latin.setFamilies({QStringLiteral("DejaVu Sans")});
    QApplication::setFont(latin);
    const Case& c = open();
    QComboBox* list = f.species();
    list->showPopup();
    QTRY_VERIFY(list->view()->isVisible());
    const QFont openFont = list->view()->font();
    list->hidePopup();
    int signs = 0;
    for (int i = 0; i < list->count(); ++i) {
        const QString name = list->itemText(i);
        if (!name.contains(u'♀') && !name.contains(u'♂')) {
            continue;
        }
        ++signs;
        for (const QFont& font : {list->font(), openFont}) {
            const QStringList families = DrawnFamilies(name, font);
            QVERIFY2(families.size() == 1, qPrintable(name + QLatin1String(": ") + families.join(QLatin1String(", "))));
        }
    }
    // English names them "Nidoran Female" and "Nidoran Male".
    QCOMPARE(signs, c.language == Language::English ? 0 : 2);
}

// The lines of a message box's texts as its labels draw them, its text's
// then its informative text's: plain text wrapped at the label's width.
QStringList MessageLines(const QMessageBox* box) {
    QStringList lines;
    for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
        const auto* label = box->findChild<QLabel*>(QLatin1String(name));
        if (label == nullptr || label->isHidden() || label->text().isEmpty()) {
            continue;
        }
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            lines << label->text().mid(line.textStart(), line.textLength()).trimmed();
        }
    }
    return lines;
}

void LanguageTest::refusalsBreakBetweenWords_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<qreal>("points");
    for (std::size_t i = 0; i < kCases.size(); ++i) {
        for (const qreal points : {9.0, 10.0, 11.0, 12.0, 13.0, 14.0, 16.0, 18.0}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 pt").arg(Code(kCases[i])).arg(points)))
                << static_cast<int>(i) << points;
        }
    }
}

// The two-sentence refusals, in the real box at every font: where a line
// breaks, no number stands alone ("2." on a line of its own), and in
// Japanese, which puts no space between words, a line ends only at the end
// of a sentence; the box holds the whole message.
void LanguageTest::refusalsBreakBetweenWords() {
    QFETCH(qreal, points);
    QFont font = defaultFont_;
    font.setPointSizeF(points);
    QApplication::setFont(font);
    const Case& c = open();
    f.window->setMessageHandler(&orvane::OrvaneForm::showMessageBox);
    const QString bulbasaur = NamesColumn(QStringLiteral(":/tests/species-names.tsv"), Code(c)).value(0);
    f.action("complexmnu")->trigger();
    const QStringList tooHigh = {"14", "15", "18", "18", "1000"};
    const QStringList tooLow = {"-40000", "15", "18", "18", "14"};
    const std::array<std::pair<QStringList, QStringList>, 4> refused{{
        {tooHigh, {"2", "2", "2", "2", "2"}},
        {tooLow, {"2", "2", "2", "2", "2"}},
        {orvane::testing::kBulbasaurAt10.stats, {"2", "2", "2", "2", "70000"}},
        {orvane::testing::kBulbasaurAt10.stats, {"2", "2", "1", "2", "2"}},
    }};
    const QRegularExpression aloneNumber(QStringLiteral("^\\d+\\W?$"));
    for (const auto& [stats, efforts] : refused) {
        f.enter(bulbasaur, QStringLiteral("10"), stats);
        f.typeEfforts(efforts);
        QStringList lines;
        QString message;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                lines = MessageLines(box);
                message = box->text() + box->informativeText();
                box->done(0);
            }
        });
        f.click(f.calculate());
        QVERIFY2(!lines.isEmpty(), "no modal box was open");
        const QString shown = lines.join(QLatin1Char('|'));
        QCOMPARE(QString(lines.join(QString())).remove(QLatin1Char(' ')), QString(message).remove(QLatin1Char(' ')));
        for (const QString& line : lines) {
            QVERIFY2(!aloneNumber.match(line).hasMatch(), qPrintable(shown));
            if (c.language == Language::Japanese) {
                QVERIFY2(line.endsWith(u'。'), qPrintable(shown));
            }
        }
    }
}

// Alt and the menu's letter open Options; each item's letter chooses it.
void LanguageTest::menuMnemonicsOfTheLanguage() {
    const Case& c = open();
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    const auto choose = [&](char letter) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(Qt::Key_A + (c.mnemonics[0] - 'a')),
                        Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        QVERIFY2(menu != nullptr, "Alt and the menu's letter opened no menu");
        QCOMPARE(menu->objectName(), QStringLiteral("optionsmnu"));
        QTest::keyClick(menu, letter);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    };
    choose(c.mnemonics[3]);
    QVERIFY(f.state().complexChecked);
    choose(c.mnemonics[2]);
    QVERIFY(f.state().simpleChecked);
    choose(c.mnemonics[1]);
    QVERIFY(f.state().recalculateChecked);
    QCOMPARE(f.species()->currentIndex(), -1);
}

void LanguageTest::qtsOwnTextsInTheLanguage() {
    const Case& c = open();
    const std::unique_ptr<QMenu> menu(f.level()->createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions()) {
        items << action->text();
    }
    const QString selectAll = QString::fromUtf8(c.selectAll) + QLatin1Char('\t') + QString::fromUtf8(c.selectAllKeys);
    QVERIFY2(items.contains(selectAll), qPrintable(items.join(QLatin1Char('|'))));
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
