// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The species list in the main window, driven through its real controls:
// its content and order, a name typed from the keyboard, an input method or
// the X server's keys, and the keys that open it.
#include <QAbstractItemView>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#if ORVANE_TEST_ICU
#include <unicode/translit.h>
#include <unicode/unistr.h>
#endif

#include "engine/species.h"
#include "tests/support/testsupport.h"
#include "ui/language.h"
#include "ui/namesearch.h"
#include "ui/specieslist.h"

using orvane::testing::kNoKeyboardFocus;
using orvane::testing::NoKeyboardFocus;
using orvane::testing::SendInputMethodEvent;
using orvane::testing::WindowFixture;
using orvane::testing::WindowState;

namespace {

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

}  // namespace

class SpeciesListTest : public QObject {
    Q_OBJECT

private slots:
    void init() { openIn(orvane::Language::English); }
    void cleanup() {
        f.close();
        settings_->restore();
    }
    void initTestCase() { settings_.emplace(); }

    void speciesListHoldsTheTableInOrder();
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

private:
    void openIn(orvane::Language language);
    void typeAtPace(const QString& text);
    void type(const QStringList& steps);
    void typedSelects();

    WindowFixture f;
    TypingClock clock_;
    std::optional<orvane::testing::ApplicationSettings> settings_;
};

void SpeciesListTest::openIn(orvane::Language language) {
    f.openIn(language);
    clock_.install(f.species());
}

// Into the species list as QTest's keyClicks types: capitals without a Shift
// press of their own, each key kTypingPace after the last.
void SpeciesListTest::typeAtPace(const QString& text) {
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
void SpeciesListTest::type(const QStringList& steps) {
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

void SpeciesListTest::speciesListHoldsTheTableInOrder() {
    QCOMPARE(f.species()->count(), 251);
    const auto& names = orvane::SpeciesNames();
    for (int i = 0; i < 251; ++i) {
        QCOMPARE(f.species()->itemText(i).toStdString(), std::string(names[static_cast<std::size_t>(i)]));
    }
    QCOMPARE(f.species()->itemText(0), QStringLiteral("Bulbasaur"));
    QCOMPARE(f.species()->itemText(250), QStringLiteral("Celebi"));
}

// Typed while the list is closed, a name selects it, whatever it holds.
void SpeciesListTest::typingANameSelectsIt_data() {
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

void SpeciesListTest::typingANameSelectsIt() {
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
void SpeciesListTest::aPauseStartsANewName() {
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
void SpeciesListTest::howLongAPauseIs_data() {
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

void SpeciesListTest::howLongAPauseIs() {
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
void SpeciesListTest::typingANameInEveryLanguage_data() {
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

void SpeciesListTest::typingANameInEveryLanguage() {
    typedSelects();
}

// The body of the tests whose rows say a language, the steps typed as type()
// takes them, and the item then selected.
void SpeciesListTest::typedSelects() {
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
void SpeciesListTest::aWholeNameWinsOverALongerOne_data() {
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

void SpeciesListTest::aWholeNameWinsOverALongerOne() {
    typedSelects();
}

// Nidoran's sex in the language's own letter or word after the name, with or
// without a space, and by its sign.
void SpeciesListTest::theSexAsEachLanguageSaysIt_data() {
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

void SpeciesListTest::theSexAsEachLanguageSaysIt() {
    typedSelects();
}

// Spaces, hyphens, full stops and both apostrophes may be typed or left out.
void SpeciesListTest::separatorsAndApostrophesAreOptional_data() {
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

void SpeciesListTest::separatorsAndApostrophesAreOptional() {
    typedSelects();
}

// Latin letters in the Japanese window: a kana name's romaji as an input
// method reads it, the usual romanisation, and else the English name.
void SpeciesListTest::romajiAsAJapanesePlayerTypesIt_data() {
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

void SpeciesListTest::romajiAsAJapanesePlayerTypesIt() {
    typedSelects();
}

// The Korean Gold and Silver's names, shown and typed, and the later games'
// names of the same two species.
void SpeciesListTest::theKoreanGamesOwnNames_data() {
    using orvane::Language;
    TypedSelectsColumns();
    const auto row = TypedSelectsRow;
    row("#61 as the games call it", Language::Korean, {"commit:수륙챙이"}, "수륙챙이");
    row("#61 as the later games call it", Language::Korean, {"commit:슈륙챙이"}, "수륙챙이");
    row("#114 as the games call it", Language::Korean, {"commit:덩구리"}, "덩구리");
    row("#114 as the later games call it", Language::Korean, {"commit:덩쿠", "commit:리"}, "덩구리");
    row("the English name", Language::Korean, {"charmander"}, "파이리");
}

void SpeciesListTest::theKoreanGamesOwnNames() {
    QCOMPARE(f.species()->itemText(60), QStringLiteral("Poliwhirl"));
    typedSelects();
    QCOMPARE(f.species()->itemText(60), QStringLiteral("수륙챙이"));
    QCOMPARE(f.species()->itemText(113), QStringLiteral("덩구리"));
}

// Every name of every language, committed whole, selects its own row, and so
// does in Japanese its hiragana: no name is folded into another.
void SpeciesListTest::everyNameTypedWholeSelectsItsRow_data() {
    QTest::addColumn<int>("language");
    for (std::size_t i = 0; i < orvane::kLanguageCount; ++i) {
        QTest::newRow(orvane::kLanguageCodes[i].data()) << static_cast<int>(i);
    }
}

void SpeciesListTest::everyNameTypedWholeSelectsItsRow() {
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
void SpeciesListTest::everyJapaneseNameTypedAsItsRomaji() {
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
void SpeciesListTest::keysWhileTypingAName_data() {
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

void SpeciesListTest::keysWhileTypingAName() {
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
void SpeciesListTest::theClosedListTakesInputMethodText() {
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
void SpeciesListTest::theClosedListShowsWhatIsComposed() {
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
void SpeciesListTest::theInputMethodFollowsTheComposedText() {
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
void SpeciesListTest::realKeysOnX_data() {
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

void SpeciesListTest::realKeysOnX() {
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
void SpeciesListTest::keysThatOpenTheSpeciesList_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
}

void SpeciesListTest::keysThatOpenTheSpeciesList() {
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

QTEST_MAIN(SpeciesListTest)
#include "specieslist_test.moc"
