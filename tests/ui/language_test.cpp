// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The window in each language of the games: the desktop's choice, the species
// list and the stat rows against the names files, the same answer as in
// English, the translated messages, announcements and menu mnemonics, and
// Qt's own texts.
#include <QAbstractButton>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include <optional>

#include "tests/ui/window_fixture.h"
#include "ui/announcer.h"
#include "ui/language.h"
#include "ui/specieslist.h"

using orvane::Language;
using orvane::testing::NamesColumn;
using orvane::testing::WindowFixture;

namespace {

// One language as a player meets it.
struct Case {
    Language language;
    const char* code;               // its column in the names files
    const char* levelMissing;       // the refusal of an empty level
    const char* firstSentence;      // the announcement's first sentence after the README's Bulbasaur
    const char* ok;                 // the message box's button, from Qt's own translation
    const char* selectAll;          // a text box's context menu item, from Qt's own translation
    const char* selectAllKeys;      // its shortcut, with the key names of Qt's own translation
    std::array<char, 4> mnemonics;  // Options, then Recalculate, Simple, Complex
};

const std::array<Case, 7> kCases{{
    {Language::English,
     "en",
     "Please enter a level amount.",
     "Attack DVs: 0.",
     "OK",
     "Select All",
     "Ctrl+A",
     {'o', 'r', 's', 'c'}},
    {Language::Japanese,
     "ja",
     "レベルを入力してください。",
     "こうげきの個体値：0。",
     "OK",
     "すべてを選択",
     "Ctrl+A",
     {'o', 'r', 's', 'c'}},
    {Language::German,
     "de",
     "Bitte gib ein Level ein.",
     "DVs für Angriff: 0.",
     "OK",
     "Alles auswählen",
     "Strg+A",
     {'o', 'n', 'e', 'k'}},
    {Language::French,
     "fr",
     "Veuillez entrer un niveau.",
     "DV en Attaque\u00a0: 0.",
     "OK",
     "Tout sélectionner",
     "Ctrl+A",
     {'o', 'r', 's', 'c'}},
    {Language::Italian,
     "it",
     "Inserisci un livello.",
     "DV di Attacco: 0.",
     "OK",
     "Seleziona tutto",
     "Ctrl+A",
     {'o', 'r', 's', 'c'}},
    {Language::Spanish,
     "es",
     "Introduce un nivel.",
     "DV de Ataque: 0.",
     "Aceptar",
     "Seleccionar todo",
     "Control+A",
     {'o', 'r', 's', 'c'}},
    {Language::Korean,
     "ko",
     "레벨을 입력해 주세요.",
     "공격 개체값: 0.",
     "확인",
     "모두 선택",
     "Ctrl+A",
     {'o', 'r', 's', 'c'}},
}};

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
    void menuMnemonicsOfTheLanguage_data() { languages(); }
    void menuMnemonicsOfTheLanguage();
    void qtsOwnTextsInTheLanguage_data() { languages(); }
    void qtsOwnTextsInTheLanguage();

    void cleanup() {
        f.close();
        orvane::i18n::Use(Language::English);
    }

private:
    static void languages() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < kCases.size(); ++i) {
            QTest::newRow(kCases[i].code) << static_cast<int>(i);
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
    const QStringList names = NamesColumn(QStringLiteral(":/tests/species-names.tsv"), c.code);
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
            const QStringList found = f.species()->itemData(i, orvane::SpeciesList::kSearchKeysRole).toStringList();
            keys << (found.contains(romanised.value(i)) ? romanised.value(i) : found.join(QLatin1Char('|')));
        }
        QCOMPARE(keys, romanised);
    }

    const QStringList stats = NamesColumn(QStringLiteral(":/tests/stat-names.tsv"), c.code);
    for (int k = 0; k < 5; ++k) {
        const QString name = stats.value(k);
        QCOMPARE(f.find<QLabel>(orvane::testing::Indexed("statlbl", k))->text(), name);
        // A box's name says its row and its column, in the same language.
        QVERIFY2(f.stat(k)->accessibleName().contains(name), qPrintable(f.stat(k)->accessibleName()));
        QVERIFY2(f.effort(k)->accessibleName().contains(name), qPrintable(f.effort(k)->accessibleName()));
        QVERIFY(f.stat(k)->accessibleName() != f.effort(k)->accessibleName());
    }
}

// The README's wild Bulbasaur at level 10, picked by its name in the language.
void LanguageTest::sameAnswerAsInEnglish() {
    const Case& c = open();
    const QString bulbasaur = NamesColumn(QStringLiteral(":/tests/species-names.tsv"), c.code).value(0);
    f.enter(bulbasaur, QStringLiteral("10"), orvane::testing::kBulbasaurAt10.stats);
    QCOMPARE(f.species()->currentText(), bulbasaur);
    f.click(f.calculate());
    QCOMPARE(f.messages, QStringList());
    QCOMPARE(f.rows(), orvane::testing::kBulbasaurAt10Wild);
    const QString announced = f.find<orvane::Announcer>(QStringLiteral("announcer"))->message();
    QVERIFY2(announced.startsWith(QString::fromUtf8(c.firstSentence)), qPrintable(announced));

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
    f.click(f.calculate());
    QCOMPARE(f.messages, QStringList{QString::fromUtf8(c.levelMissing)});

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
    QCOMPARE((*seen)[1], QString::fromUtf8(c.levelMissing));
    QCOMPARE((*seen)[2].remove(QLatin1Char('&')), QString::fromUtf8(c.ok));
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
