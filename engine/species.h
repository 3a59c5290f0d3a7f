// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The built-in species table: 251 species of the second-generation games, each
// with its base values for Attack, Defense, Special Attack, Special Defense and
// Speed, and its name in each language the games were released in.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/stats.h"

namespace orvane {

inline constexpr std::size_t kSpeciesCount = 251;

// The languages of the games, English first: the table's own names.
enum class Language : int { English, Japanese, German, French, Italian, Spanish, Korean };
inline constexpr std::size_t kLanguageCount = 7;

// ISO 639-1 codes, by language.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes = {"en", "ja", "de", "fr",
                                                                                "it", "es", "ko"};

struct SpeciesEntry {
    std::string_view name;                      // English
    std::array<std::int16_t, kStatCount> base;  // by stat index
    // UTF-8, as the games of each other language show it: Japanese, German,
    // French, Italian, Spanish, Korean.
    std::array<std::string_view, kLanguageCount - 1> localNames;
    std::string_view romanised;  // the Japanese name in Latin letters, for typing; never shown

    [[nodiscard]] constexpr std::string_view NameIn(Language language) const {
        return language == Language::English ? name : localNames[static_cast<std::size_t>(language) - 1];
    }
};

// All entries, in table order ("Bulbasaur" first, "Celebi" last).
std::span<const SpeciesEntry, kSpeciesCount> SpeciesTable();

// The 251 English names in table order.
const std::array<std::string_view, kSpeciesCount>& SpeciesNames();

// The 251 names in one language, in table order.
const std::array<std::string_view, kSpeciesCount>& SpeciesNames(Language language);

// The base value of the species whose English name equals `Pokemon` exactly
// (same length, same characters, letter case and spaces included) for one
// stat, or 0 when no name equals it (the empty text included). A `stat`
// outside 0..4 also gives 0.
std::int16_t BaseValue(std::string_view Pokemon, int stat);

// Position (0-based) of the entry whose English name is exactly `Pokemon`, or -1.
int SpeciesIndex(std::string_view Pokemon);

// Position (0-based) of the entry whose name in `language` is exactly `name`
// (the same rule as for English), or -1.
int SpeciesIndex(std::string_view name, Language language);

}  // namespace orvane
