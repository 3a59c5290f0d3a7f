// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "engine/statformula.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/species.h"

namespace orvane {
namespace {

struct Example {
    std::int16_t base;
    std::int16_t dv;
    std::int16_t level;
    std::int32_t effort;
    double result;
};

// The worked examples of the formula, each chosen for one property of it.
const std::vector<Example> kExamples = {
    {49, 15, 50, 2, 69},                             // effort term exactly 0.125
    {49, 15, 50, 65025, 100},                        // effort term just under 32: not 101
    {49, 15, 100, 65025, 196},                       // not 197
    {49, 15, 100, 2, 133},      {49, 2, 40, 3, 46},  // v is exactly 46 and stays 46
    {49, 15, 0, 65025, 5},                           // level 0 leaves only the final 5
    {49, 15, -5, 2, -2},                             // floor goes toward minus infinity
    {0, 0, 100, 2, 5},                               // base value 0
    {230, 15, 100, 65025, 558},
};

TEST(StatFormula, WorkedExamples) {
    for (const Example& e : kExamples) {
        EXPECT_EQ(StatFormula(e.base, e.level, e.dv, e.effort), e.result)
            << "B " << e.base << " DV " << e.dv << " L " << e.level << " E " << e.effort;
    }
}

TEST(StatFormula, EffortTermAtTheEnds) {
    EXPECT_EQ(EffortTerm(2), 0.125);
    EXPECT_EQ(EffortTerm(3), 0.25);
    EXPECT_NEAR(EffortTerm(65025), 31.99950980015222, 1e-13);
    EXPECT_LT(EffortTerm(65025), 32.0);
}

// Outside the formula's arithmetic the routines give NaN, which equals no
// typed stat, instead of taking the root of a negative number or overflowing.
TEST(StatFormula, OutsideTheDefinedDomainGivesNaN) {
    EXPECT_TRUE(std::isnan(StatFormula(49, 50, 15, 1)));
    EXPECT_TRUE(std::isnan(StatFormula(49, 50, 15, -70000)));
    EXPECT_FALSE(std::isnan(StatFormula(49, 50, 15, kMaxDefinedStatExp)));
    EXPECT_TRUE(std::isnan(StatFormula(49, 50, 15, kMaxDefinedStatExp + 1)));
    // B + DV at the ends of the 16-bit range still counts (at level 0 the stat is 5); one beyond does not.
    EXPECT_EQ(StatFormula(32767, 0, 0, 2), 5.0);
    EXPECT_EQ(StatFormula(-32768, 0, 0, 2), 5.0);
    EXPECT_TRUE(std::isnan(StatFormula(32767, 50, 1, 2)));
    EXPECT_TRUE(std::isnan(StatFormula(-32768, 0, -1, 2)));
    EXPECT_TRUE(std::isnan(StatCalc(kStatCount, "Bulbasaur", 50, 15, 2)));
}

TEST(StatRoutines, EachUsesItsOwnStatsBaseValue) {
    // Alakazam: 50, 45, 135, 85, 120. At level 100, E 2, DV 0: floor(2 * (B + 0.125)) + 5 = 2B + 5.
    EXPECT_EQ(AttCalc("Alakazam", 100, 0, 2), 105);
    EXPECT_EQ(DefCalc("Alakazam", 100, 0, 2), 95);
    EXPECT_EQ(SpecAttCalc("Alakazam", 100, 0, 2), 275);
    EXPECT_EQ(SpecDefCalc("Alakazam", 100, 0, 2), 175);
    EXPECT_EQ(SpeedCalc("Alakazam", 100, 0, 2), 245);
    // The same by stat index, as the search chooses them.
    const std::array<double, kStatCount> expected = {105, 95, 275, 175, 245};
    for (int stat = 0; stat < kStatCount; ++stat) {
        EXPECT_EQ(StatCalc(stat, "Alakazam", 100, 0, 2), expected[static_cast<std::size_t>(stat)]) << stat;
        EXPECT_EQ(kStatRoutines[static_cast<std::size_t>(stat)]("Alakazam", 100, 0, 2),
                  expected[static_cast<std::size_t>(stat)])
            << stat;
    }
}

TEST(StatRoutines, UnlistedSpeciesCountsWithBaseValueZero) {
    for (const std::string_view text : {"", "Missingno", "bulbasaur"}) {
        EXPECT_EQ(AttCalc(text, 100, 0, 2), 5);
        EXPECT_EQ(SpeedCalc(text, 100, 15, 2), 35);
    }
}

TEST(StatRoutines, LevelZeroGivesFiveEverywhere) {
    for (const SpeciesEntry& entry : SpeciesTable()) {
        for (int stat = 0; stat < kStatCount; ++stat) {
            for (const std::int32_t effort : {2, 3, 1000, 65025}) {
                EXPECT_EQ(StatCalc(stat, entry.name, 0, 15, effort), 5) << entry.name;
            }
        }
    }
}

// Mew has 100 everywhere, so all five routines agree for it.
TEST(StatRoutines, EqualBaseValuesGiveEqualResults) {
    for (std::int16_t level = -100; level <= 100; level += 7) {
        const double attack = AttCalc("Mew", level, 9, 4000);
        EXPECT_EQ(DefCalc("Mew", level, 9, 4000), attack);
        EXPECT_EQ(SpecAttCalc("Mew", level, 9, 4000), attack);
        EXPECT_EQ(SpecDefCalc("Mew", level, 9, 4000), attack);
        EXPECT_EQ(SpeedCalc("Mew", level, 9, 4000), attack);
    }
}

}  // namespace
}  // namespace orvane
