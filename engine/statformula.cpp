// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "engine/statformula.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/species.h"
#include "engine/stats.h"

namespace orvane {
namespace {
// Turns a species name, level, DV and effort value into one stat, held as a double. StatCalc picks
// a routine by stat index; the routine looks up its base value and hands it to StatFormula, which
// feeds the result of EffortTerm into StatFromEffortTerm. Input outside the arithmetic's domain
// becomes NaN, which flows through to the result. No state is kept between calls.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

double EffortTerm(std::int32_t StatExp) {
    // Must precede the multiplication, as signed overflow is undefined: 8388608 * 256 is already
    // 2^31.
    if (StatExp < kMinStatExp || StatExp > kMaxDefinedStatExp) {
        return kNaN;
    }
    // 32-bit product, then the difference; within the bounds above neither overflows.
    const std::int32_t x = StatExp * 256 - 512;
    const double r = std::pow(static_cast<double>(x), 0.5);
    return (r + 16.0) / 128.0;
}

double StatFromEffortTerm(std::int16_t base, std::int16_t Level, std::int16_t DV, double effortTerm) {
    const int sum = base + DV;
    if (sum < std::numeric_limits<std::int16_t>::min() || sum > std::numeric_limits<std::int16_t>::max()) {
        return kNaN;
    }
    const auto s = static_cast<double>(static_cast<std::int16_t>(sum));
    // A NaN effort term needs no test here, as it survives every step. Base 49, DV 7, level 50,
    // effort value 2: 0.125 + 56 = 56.125, times 50, over 50, plus 5 is 61.125, so 61.
    const double u = effortTerm + s;
    const double w = u * static_cast<double>(Level);
    const double q = w / 50.0;
    const double v = q + 5.0;
    return std::floor(v);
}

double StatFormula(std::int16_t base, std::int16_t Level, std::int16_t DV, std::int32_t StatExp) {
    return StatFromEffortTerm(base, Level, DV, EffortTerm(StatExp));
}

double StatCalc(int stat, std::string_view Pokemon, std::int16_t Level, std::int16_t DV, std::int32_t StatExp) {
    // Checked while still an int: a negative index would become a huge size_t in the cast below.
    if (stat < 0 || stat >= kStatCount) {
        return kNaN;
    }
    return kStatRoutines[static_cast<std::size_t>(stat)](Pokemon, Level, DV, StatExp);
}

double AttCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV, std::int32_t StatExp) {
    return StatFormula(BaseValue(Pokemon, kAttack), Level, DV, StatExp);
}

double DefCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV, std::int32_t StatExp) {
    return StatFormula(BaseValue(Pokemon, kDefense), Level, DV, StatExp);
}

double SpecAttCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV, std::int32_t StatExp) {
    return StatFormula(BaseValue(Pokemon, kSpecialAttack), Level, DV, StatExp);
}

double SpecDefCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV, std::int32_t StatExp) {
    return StatFormula(BaseValue(Pokemon, kSpecialDefense), Level, DV, StatExp);
}

double SpeedCalc(std::string_view Pokemon, std::int16_t Level, std::int16_t DV, std::int32_t StatExp) {
    return StatFormula(BaseValue(Pokemon, kSpeed), Level, DV, StatExp);
}

}  // namespace orvane
