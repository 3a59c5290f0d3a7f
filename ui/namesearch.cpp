// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/namesearch.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#if ORVANE_WITH_ICU
#include <unicode/translit.h>
#include <unicode/unistr.h>
#endif

namespace orvane {
namespace {

constexpr char16_t kFirstKatakana = u'\u30a1';  // ァ
constexpr char16_t kLastKatakana = u'\u30fa';   // ヺ
constexpr char16_t kLongVowelMark = u'\u30fc';  // ー
constexpr char16_t kSmallTsu = u'\u30c3';       // ッ

bool IsSeparator(QChar c) {
    switch (c.unicode()) {
    case u'-':
    case u'.':
    case u'\'':
    case u'\u2010':  // hyphen
    case u'\u2011':  // non-breaking hyphen
    case u'\u2018':  // left single quotation mark
    case u'\u2019':  // right single quotation mark, the typographic apostrophe
    case u'\u30fb':  // katakana middle dot
        return true;
    default:
        return c.isSpace();
    }
}

#if ORVANE_WITH_ICU
QString FromIcu(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString ToIcu(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int32_t>(text.size())};
}

// The readers of romaji, the first preferred: ICU's Latin-Katakana reads
// Hepburn romaji, and the rules before it bring the Kunrei spellings and the
// input methods' "nn" and "-" to it; then ICU's Latin-Katakana alone, which
// reads back ICU's own romanisation ("ti" for ティ, where an input method
// reads チ). The first rules keep Hepburn's pairs whole ("shu" is no "s"
// and "hu"). Made once, when first needed, and kept; null where ICU fails.
const std::array<icu::Transliterator*, 2>& RomajiReaders() {
    static const std::array<icu::Transliterator*, 2> readers = [] {
        const auto make = [](const char16_t* id, const char16_t* rules) -> icu::Transliterator* {
            UErrorCode status = U_ZERO_ERROR;
            UParseError error;
            icu::Transliterator* reader =
                icu::Transliterator::createFromRules(id, icu::UnicodeString(rules), UTRANS_FORWARD, error, status);
            if (U_FAILURE(status)) {
                delete reader;
                return nullptr;
            }
            return reader;
        };
        return std::array<icu::Transliterator*, 2>{
            make(u"orvane-input-method-romaji",
                 uR"(
                sh > sh; ch > ch; ts > ts; dz > dz;
                nn > ン; n \' > ン;
                sy } [aueo] > sh; zy } [aueo] > j; ty } [aueo] > ch; jy } [aueo] > j;
                si > shi; zi > ji; ti > chi; tu > tsu; hu > fu; di > dji; du > dzu;
                \- > ー;
                ::Latin-Katakana;
            )"),
            make(u"orvane-icu-romaji",
                 uR"(
                \- > ー;
                ::Latin-Katakana;
            )"),
        };
    }();
    return readers;
}
#endif

// The vowel of each katakana (ア イ ウ エ オ), or 0 for one without (ン, ッ):
// the last letter of ICU's romanisation of the kana. Built once, when first
// needed.
const std::array<char16_t, kLastKatakana - kFirstKatakana + 1>& KatakanaVowels() {
    static const auto vowels = [] {
        std::array<char16_t, kLastKatakana - kFirstKatakana + 1> table{};
#if ORVANE_WITH_ICU
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<icu::Transliterator> latin(
            icu::Transliterator::createInstance("Katakana-Latin", UTRANS_FORWARD, status));
        if (U_FAILURE(status)) {
            return table;
        }
        for (char16_t kana = kFirstKatakana; kana <= kLastKatakana; ++kana) {
            icu::UnicodeString text(kana);
            latin->transliterate(text);
            const QString romanised = FromIcu(text);
            const qsizetype vowel = romanised.isEmpty() ? -1 : QStringLiteral("aiueo").indexOf(romanised.back());
            if (vowel >= 0 && kana != kSmallTsu) {
                table[kana - kFirstKatakana] = u"アイウエオ"[vowel];
            }
        }
#endif
        return table;
    }();
    return vowels;
}

char16_t VowelOf(QChar kana) {
    const char16_t u = kana.unicode();
    return u >= kFirstKatakana && u <= kLastKatakana ? KatakanaVowels()[u - kFirstKatakana] : 0;
}

#if ORVANE_WITH_ICU
bool IsLatinVowel(QChar c) {
    return QStringLiteral("aeiou").contains(c);
}

bool IsLatinLetter(QChar c) {
    return c >= u'a' && c <= u'z';
}
#endif

}  // namespace

QString SearchFolded(const QString& text) {
    // The kana's voicing marks (dakuten and handakuten) are kept and composed
    // again with their kana; composing also makes Hangul syllables whole again.
    constexpr char16_t kVoicedMark = u'\u3099';
    constexpr char16_t kSemiVoicedMark = u'\u309a';
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if ((!c.isMark() || c == kVoicedMark || c == kSemiVoicedMark) && !IsSeparator(c)) {
            plain.append(c);
        }
    }
    QString folded = plain.normalized(QString::NormalizationForm_C).toCaseFolded();
    char16_t vowel = 0;  // of the kana before
    for (QChar& c : folded) {
        char16_t u = c.unicode();
        // Hiragana (ぁ ... ゖ, and the iteration marks ゝ ゞ) as their katakana.
        if ((u >= u'\u3041' && u <= u'\u3096') || u == u'\u309d' || u == u'\u309e') {
            u = static_cast<char16_t>(u + 0x60);
        }
        if (vowel != 0 && (u == kLongVowelMark || (vowel == u'オ' && u == u'ウ'))) {
            u = vowel;
        }
        c = QChar(u);
        vowel = VowelOf(c);
    }
    return folded;
}

bool ReadsRomaji() {
    return ORVANE_WITH_ICU != 0;
}

QStringList RomajiReadings(const QString& text) {
#if ORVANE_WITH_ICU
    QString latin;
    for (const QChar c : text.normalized(QString::NormalizationForm_KC).toCaseFolded()) {
        if (c == u'-' || c == u'\'' || c == kLongVowelMark || !IsSeparator(c)) {
            latin.append(c);
        }
    }
    if (std::none_of(latin.begin(), latin.end(), IsLatinLetter)) {
        return {};
    }
    // Consonants at the end still wait for their vowel, as an input method
    // shows them; an "n" before another consonant but "y" is already "ン",
    // and so is "nn".
    qsizetype waiting = 0;
    while (waiting < latin.size() && IsLatinLetter(latin.at(latin.size() - 1 - waiting)) &&
           !IsLatinVowel(latin.at(latin.size() - 1 - waiting))) {
        ++waiting;
    }
    const QStringView consonants = QStringView(latin).right(waiting);
    if (consonants.startsWith(u"nn")) {
        waiting -= 2;
    } else if (consonants.startsWith(u'n') && consonants.size() > 1 && consonants.at(1) != u'y') {
        waiting -= 1;
    }
    const QStringView tail = QStringView(latin).right(waiting);
    QStringList read;
    const auto kana = [&](icu::Transliterator& reader, const QString& romaji) {
        icu::UnicodeString converted = ToIcu(romaji);
        reader.transliterate(converted);
        const QString folded = SearchFolded(FromIcu(converted));
        if (!folded.isEmpty() && std::none_of(folded.begin(), folded.end(), IsLatinLetter) && !read.contains(folded)) {
            read.append(folded);
        }
    };
    // A doubled consonant waiting ("kamekk") is already its "ッ".
    const bool doubled = waiting >= 2 && tail.at(0) == tail.at(1);
    const QString ready = latin.left(latin.size() - waiting) + (doubled ? QStringLiteral("ッ") : QString());
    for (icu::Transliterator* reader : RomajiReaders()) {
        if (reader == nullptr) {
            continue;
        }
        if (waiting == 0 || tail == u"n") {
            kana(*reader, latin);
        }
        if (waiting > 0) {
            kana(*reader, ready);
        }
    }
    return read;
#else
    Q_UNUSED(text);
    return {};
#endif
}

QStringList SpeciesSearchKeys(Language language, std::size_t row) {
    constexpr std::size_t kNidoranFemale = 28;
    constexpr std::size_t kNidoranMale = 31;
    constexpr std::size_t kPoliwhirl = 60;
    constexpr std::size_t kTangela = 113;
    // Each language's letter and word for female and male, after the name.
    struct Sexes {
        Language language;
        std::array<std::string_view, 2> female;
        std::array<std::string_view, 2> male;
    };
    static constexpr std::array<Sexes, kLanguageCount> kSexes = {{
        {Language::English, {"♀", "f"}, {"♂", "m"}},
        {Language::Japanese, {"メス", "mesu"}, {"オス", "osu"}},
        {Language::German, {"w", "weiblich"}, {"m", "männlich"}},
        {Language::French, {"f", "femelle"}, {"m", "mâle"}},
        {Language::Italian, {"f", "femmina"}, {"m", "maschio"}},
        {Language::Spanish, {"h", "hembra"}, {"m", "macho"}},
        {Language::Korean, {"암", "암컷"}, {"수", "수컷"}},
    }};
    const SpeciesEntry& entry = SpeciesTable()[row];
    QStringList keys;
    if (language == Language::Japanese) {
        keys.append(QString::fromUtf8(entry.romanised));
    }
    if (language == Language::Japanese || language == Language::Korean) {
        keys.append(QString::fromUtf8(entry.name));
    }
    if (row == kNidoranFemale || row == kNidoranMale) {
        // The name without its sign: "Nidoran" in every language but Japanese and Korean.
        const QString shown = QString::fromUtf8(entry.NameIn(language));
        const QString name = language == Language::English ? QStringLiteral("Nidoran") : shown.chopped(1);
        const Sexes& sexes = kSexes[static_cast<std::size_t>(language)];
        const std::array<std::string_view, 2>& sex = row == kNidoranFemale ? sexes.female : sexes.male;
        // In Japanese the kana word after the kana name, the romaji after the romaji.
        keys.append(name + QString::fromUtf8(sex[0]));
        keys.append((language == Language::Japanese ? QStringLiteral("Nidoran") : name) + QString::fromUtf8(sex[1]));
    }
    if (language == Language::Korean && row == kPoliwhirl) {
        keys.append(QStringLiteral("슈륙챙이"));
    }
    if (language == Language::Korean && row == kTangela) {
        keys.append(QStringLiteral("덩쿠리"));
    }
    return keys;
}

}  // namespace orvane
