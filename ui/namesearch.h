// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// How the species list compares what is typed with a name.
#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>

#include "engine/species.h"

namespace orvane {

// A name or a typed text as it is compared: compatibility forms as their
// plain letters (NFKD: the full-width "２" is a "2", half-width katakana are
// katakana), accents left out ("Salameche" is "Salamèche"; the kana's voicing
// marks stay, "ハ" is not "バ"), hiragana as katakana, letter case ignored
// (Unicode's case folding), and the spaces, hyphens, full stops, middle dots
// and apostrophes (' and ’) left out ("hooh" is "Ho-Oh", "M Mime" is
// "M. Mime"). A Japanese long vowel is written as the vowel it lengthens
// ("リザード" as "リザアド"), and an "ウ" that lengthens an "o" as that "o"
// ("ホウオウ" as "ホオオオ"), so that "ー", the doubled vowel and "ou" are one
// (in a build with ICU, which knows each kana's vowel).
QString SearchFolded(const QString& text);

// Whether RomajiReadings() can read romaji in this build: it needs ICU.
bool ReadsRomaji();

// The katakana that a Japanese input method would make of Latin letters typed
// as romaji, each folded as SearchFolded() folds it: Hepburn and Kunrei
// spellings alike (shi and si, chi and ti, tsu and tu, fu and hu, ji and zi,
// sha and sya), "n", "nn" and "n'" for "ン", a doubled consonant for "ッ", "-"
// for "ー". Consonants still waiting for their vowel at the end ("rizaad")
// are read as an input method shows them, not yet kana; a final "n" is read
// both as "ン" and as waiting. Empty for a text with no Latin letter, and in a
// build without ICU.
QStringList RomajiReadings(const QString& text);

// The further names that find a species' row (table order) in the list of
// `language`, besides the name shown: the Nidoran's sex in the language's
// own letter and word ("Nidoran m", "Nidoran männlich"; "ニドランオス" and
// its romaji; "니드런수"); in Japanese the name's usual romanisation; in
// Japanese and Korean the English name, for Latin letters; in Korean the
// later games' names of the two species that Gold and Silver call otherwise.
QStringList SpeciesSearchKeys(Language language, std::size_t row);

}  // namespace orvane
