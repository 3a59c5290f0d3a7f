// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Stat indices and DV bounds shared by the whole engine.
#pragma once

#include <array>
#include <string_view>

#include "engine/translatable.h"

namespace orvane {

// Stat index: the fixed order of the stat rows, the species table's columns
// and the per-stat routines.
enum StatIndex : int {
    kAttack = 0,
    kDefense = 1,
    kSpecialAttack = 2,
    kSpecialDefense = 3,
    kSpeed = 4,
};

inline constexpr int kStatCount = 5;

// A DV is a whole number from 0 to 15.
inline constexpr int kDvCount = 16;

// The rows' names; the window shows them in the games' own terms.
inline constexpr std::array<std::string_view, kStatCount> kStatNames = {
    ORVANE_TRANSLATABLE("Stat", "Attack"), ORVANE_TRANSLATABLE("Stat", "Defense"),
    ORVANE_TRANSLATABLE("Stat", "Special Attack"), ORVANE_TRANSLATABLE("Stat", "Special Defense"),
    ORVANE_TRANSLATABLE("Stat", "Speed")};

}  // namespace orvane
