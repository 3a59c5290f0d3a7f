// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Orvane's stat formula (close to, but not, the second-generation games' own
// whole-number formula; the README measures where they differ):
//
//   stat = floor(((sqrt(E * 256 - 512) + 16) / 128 + (B + DV)) * L / 50 + 5)
//
// with B the species' base value, L the level and E the effort value. Every
// real step is one IEEE double operation in a fixed order, so the results are
// the same on every machine.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/stats.h"

namespace orvane {

// Smallest and largest effort values whose arithmetic is defined: below 2 the
// root's operand is negative, above 8388607 the product E * 256 leaves the
// 32-bit range.
inline constexpr std::int32_t kMinStatExp = 2;
inline constexpr std::int32_t kMaxDefinedStatExp = 8388607;

// The effort term (sqrt(E * 256 - 512) + 16) / 128: 0.125 at E = 2, just under
// 32 at E = 65025. NaN for an effort value outside 2..8388607.
double EffortTerm(std::int32_t StatExp);

// The rest of the formula for an effort term already computed. NaN when the
// effort term is NaN or B + DV leaves the 16-bit range. Like every formula
// function, it takes base, Level, DV, then the effort.
double StatFromEffortTerm(std::int16_t base, std::int16_t Level, std::int16_t DV, double effortTerm);

// The whole formula for a known base value. NaN exactly where the two steps
// above give NaN; a NaN stat equals no typed stat.
double StatFormula(std::int16_t base, std::int16_t Level, std::int16_t DV, std::int32_t StatExp);

// The per-stat routines: each looks up the base value of its own stat for the
// species named `Pokemon` (0 for a text that names no species) and applies the
// formula. The result is a double that holds a whole number, or NaN outside
// the arithmetic's domain.
double AttCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV, std::int32_t StatExp);
double DefCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV, std::int32_t StatExp);
double SpecAttCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV, std::int32_t StatExp);
double SpecDefCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV, std::int32_t StatExp);
double SpeedCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV, std::int32_t StatExp);

using StatRoutine = double (*)(std::string_view Pokemon, std::int16_t Level, std::int16_t DV, std::int32_t StatExp);

// The per-stat routines by stat index (0 Attack ... 4 Speed): the one place
// that says which routine computes which stat.
inline constexpr std::array<StatRoutine, kStatCount> kStatRoutines = {AttCalc, DefCalc, SpecAttCalc, SpecDefCalc,
                                                                      SpeedCalc};

// The routine of one stat index, applied; NaN for another index.
double StatCalc(int stat, std::string_view Pokemon, std::int16_t Level, std::int16_t DV, std::int32_t StatExp);

}  // namespace orvane
