// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The language the program chooses from the desktop's settings, and the
// window in it, on the platform it runs on. Run it in the environment of a
// desktop of some language, with the language Orvane must choose there:
//
//   language_choice_test CODE [QtTest options]     CODE: en, ja, de, fr, it, es or ko
//
// It chooses as the program does at start, from QLocale::system().uiLanguages(),
// then checks the window against the files it is made from: the species list
// and the stat rows against the names files under tests/data, the captions and
// a refusal's message against the Qt Linguist files, Qt's own texts translated,
// and that the window's fonts, or the fonts the platform falls back to, have a
// glyph for every character it shows.
#include <QAbstractItemView>
#include <QFile>
#include <QGlyphRun>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <utility>

#include "engine/species.h"
#include "tests/support/testsupport.h"
#include "ui/language.h"

using orvane::testing::kBulbasaurAt10;
using orvane::testing::kBulbasaurAt10Wild;
using orvane::testing::LanguageCode;
using orvane::testing::LanguageCodes;
using orvane::testing::NamesColumn;
using orvane::testing::Translations;
using orvane::testing::WindowFixture;

namespace {

QString WithoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

}  // namespace

class LanguageChoiceTest : public QObject {
    Q_OBJECT

public:
    explicit LanguageChoiceTest(QString expected) : expected_(std::move(expected)), translations_(expected_) {}

private slots:
    // One window for all: opening one takes seconds on some platforms.
    void initTestCase();
    void cleanupTestCase() { f.close(); }

    void choosesTheDesktopsLanguage();
    void speciesAndStatsInTheGamesNames();
    void captionsAsTranslated_data();
    void captionsAsTranslated();
    void qtsOwnTextsInTheLanguage();
    void everyCharacterHasAGlyph();
    void calculationAndRefusal();

private:
    // The text for `source` in `context` in the expected language.
    QString translated(const char* context, const char* source) const;

    QString expected_;
    QStringList uiLanguages_;
    Translations translations_;
    WindowFixture f;
};

void LanguageChoiceTest::initTestCase() {
    // As the program starts.
    uiLanguages_ = QLocale::system().uiLanguages();
    orvane::i18n::Use(orvane::i18n::Choose(uiLanguages_));
    qInfo("UI languages: %s; chose %s", qPrintable(uiLanguages_.join(QStringLiteral(", "))),
          qPrintable(LanguageCode(orvane::i18n::Current())));
    f.open();
}

QString LanguageChoiceTest::translated(const char* context, const char* source) const {
    return translations_(context, source);
}

void LanguageChoiceTest::choosesTheDesktopsLanguage() {
    QVERIFY2(LanguageCode(orvane::i18n::Current()) == expected_,
             qPrintable(
                 QStringLiteral("the desktop's UI languages %1 chose %2, not %3")
                     .arg(uiLanguages_.join(QStringLiteral(", ")), LanguageCode(orvane::i18n::Current()), expected_)));
}

void LanguageChoiceTest::speciesAndStatsInTheGamesNames() {
    QStringList listed;
    for (int i = 0; i < f.species()->count(); ++i) {
        listed << f.species()->itemText(i);
    }
    QCOMPARE(listed, NamesColumn(QStringLiteral(":/data/species-names.tsv"), expected_));
    QStringList rows;
    for (int k = 0; k < 5; ++k) {
        rows << f.find<QLabel>(orvane::testing::Indexed(orvane::objectname::statlbl, k))->text();
    }
    QCOMPARE(rows, NamesColumn(QStringLiteral(":/data/stat-names.tsv"), expected_));
}

void LanguageChoiceTest::captionsAsTranslated_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("source");
    const char* const captions[][2] = {
        {"pokemonlbl", "Pokemon"},       {"levellbl", "Level"},           {"Option1(0)", "Wild"},
        {"Option1(1)", "Fully Trained"}, {"orvanecmd", "Calculate DV"},   {"resetcmd", "Reset"},
        {"dvlbl", "DV Possibilities"},   {"statlbl(5)", "Ability Value"}, {"statlbl(6)", "Effort Points"},
        {"optionsmnu", "&Options"},      {"recalcmenu", "&Recalculate"},  {"simplemnu", "&Simple"},
        {"complexmnu", "&Complex"},
    };
    for (const auto& [control, source] : captions) {
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(source);
    }
}

void LanguageChoiceTest::captionsAsTranslated() {
    QFETCH(QString, control);
    QFETCH(QString, source);
    auto* object = f.window->findChild<QObject*>(control);
    QVERIFY2(object != nullptr, qPrintable(control));
    QString shown;
    if (auto* label = qobject_cast<QLabel*>(object)) {
        shown = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        shown = button->text();
    } else if (auto* menu = qobject_cast<QMenu*>(object)) {
        shown = menu->title();
    } else if (auto* action = qobject_cast<QAction*>(object)) {
        shown = action->text();
    }
    QCOMPARE(shown, translated("orvane::OrvaneForm", qPrintable(source)));
}

// Qt's translations are embedded with Orvane's: the text boxes' context menu.
void LanguageChoiceTest::qtsOwnTextsInTheLanguage() {
    const std::unique_ptr<QMenu> menu(f.level()->createStandardContextMenu());
    QVERIFY(!menu->actions().isEmpty());
    const QString undo = menu->actions().first()->text().section(QLatin1Char('\t'), 0, 0);
    if (expected_ == QLatin1String("en")) {
        QCOMPARE(undo, QStringLiteral("&Undo"));
    } else {
        QVERIFY2(undo != QLatin1String("&Undo"), "the context menu is English");
    }
}

// The README's calculation, with the species chosen by its place in the list.
void LanguageChoiceTest::calculationAndRefusal() {
    f.species()->setCurrentIndex(0);
    f.type(f.level(), kBulbasaurAt10.level);
    f.typeStats(kBulbasaurAt10.stats);
    f.click(f.calculate());
    QCOMPARE(f.messages, QStringList{});
    QCOMPARE(f.rows(), kBulbasaurAt10Wild);

    f.type(f.level(), QString());
    f.click(f.calculate());
    QCOMPARE(f.messages, QStringList{translated("RequestMessage", "Please enter a level amount.")});
    QCOMPARE(f.rows(), kBulbasaurAt10Wild);
}

// Laid out as the controls lay out their texts, every character of what the
// window shows maps to a glyph of a font, not to the missing glyph (0).
void LanguageChoiceTest::everyCharacterHasAGlyph() {
    QList<std::pair<QString, QFont>> shown;
    for (const QLabel* label : f.window->findChildren<QLabel*>()) {
        shown.append({label->text(), label->font()});
    }
    for (const QAbstractButton* button : f.window->findChildren<QAbstractButton*>()) {
        shown.append({button->text(), button->font()});
    }
    const QFont listFont = f.species()->view()->font();
    for (int i = 0; i < f.species()->count(); ++i) {
        shown.append({f.species()->itemText(i), listFont});
    }
    for (const QMenu* menu : f.window->findChildren<QMenu*>()) {
        shown.append({menu->title(), f.window->menuBar()->font()});
        for (const QAction* action : menu->actions()) {
            shown.append({action->text(), menu->font()});
        }
    }
    shown.append({translated("RequestMessage", "Please enter a level amount."), QApplication::font("QMessageBox")});

    QSet<QString> families;
    QStringList missing;
    for (const auto& [text, font] : std::as_const(shown)) {
        const QString plain = WithoutMnemonic(text);
        if (plain.isEmpty()) {
            continue;
        }
        QTextLayout layout(plain, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            families.insert(run.rawFont().familyName());
            if (run.glyphIndexes().contains(0)) {
                missing << QStringLiteral("\"%1\" (%2)").arg(plain, run.rawFont().familyName());
            }
        }
    }
    QStringList used(families.cbegin(), families.cend());
    used.sort();
    qInfo("drawn with %s", qPrintable(used.join(QStringLiteral(", "))));
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("no glyph for characters of ") + missing.join(QStringLiteral(", "))));
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QStringList args = QCoreApplication::arguments();
    const QStringList codes = LanguageCodes();
    if (args.size() < 2 || !codes.contains(args[1])) {
        std::fprintf(stderr, "usage: language_choice_test %s [QtTest options]\n",
                     qPrintable(codes.join(QLatin1Char('|'))));
        return 2;
    }
    LanguageChoiceTest test(args.takeAt(1));
    return QTest::qExec(&test, args);
}

#include "language_choice_test.moc"
