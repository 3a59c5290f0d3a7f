// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The built-in species table: 251 species of the second-generation games, each
// with its base values for Attack, Defense, Special Attack, Special Defense and
// Speed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/stats.h"

namespace orvane {

inline constexpr std::size_t kSpeciesCount = 251;

struct SpeciesEntry {
    std::string_view name;
    std::array<std::int16_t, kStatCount> base;  // by stat index
};

// All entries, in table order ("Bulbasaur" first, "Celebi" last).
std::span<const SpeciesEntry, kSpeciesCount> SpeciesTable();

// The 251 names in table order.
const std::array<std::string_view, kSpeciesCount>& SpeciesNames();

// The base value of the species whose name equals `Pokemon` exactly (same
// length, same characters, letter case and spaces included) for one stat, or 0
// when no name equals it (the empty text included). A `stat` outside 0..4 also
// gives 0.
std::int16_t BaseValue(std::string_view Pokemon, int stat);

// Position (0-based) of the entry named exactly `Pokemon`, or -1.
int SpeciesIndex(std::string_view Pokemon);

}  // namespace orvane
