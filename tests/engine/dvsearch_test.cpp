// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "engine/dvsearch.h"

#include <gtest/gtest.h>

#include "tests/engine/dvrow.h"

namespace orvane {
namespace {

using testing::DvRow;
using testing::DvRowFromTo;
using testing::kEveryDv;

using Rows = std::array<std::uint16_t, kStatCount>;

Rows RowsOf(const DvPossibilities& dvs) {
    Rows rows{};
    for (int stat = 0; stat < kStatCount; ++stat) {
        rows[static_cast<std::size_t>(stat)] = dvs.Row(stat);
    }
    return rows;
}

SearchInputs Wild(std::string_view species, std::int16_t level, std::int16_t attack, std::int16_t defense,
                  std::int16_t spAtk, std::int16_t spDef, std::int16_t speed) {
    SearchInputs in;
    in.Pokemon = species;
    in.level = level;
    in.typedStats = {attack, defense, spAtk, spDef, speed};
    in.effort.fill(2);
    return in;
}

// Wild Squirtle (48, 65, 50, 64, 43) at level 10: each stat covers a run of
// about five DVs, so rows of several DVs occur.
SearchInputs Squirtle10(std::int16_t attack, std::int16_t spAtk, std::int16_t spDef) {
    return Wild("Squirtle", 10, attack, 18, spAtk, spDef, 13);
}

TEST(DvSearch, FreshSearchKeepsTheDvsThatGiveTheTypedStat) {
    // At level 50 with effort value 2 a stat is B + DV + 5, one DV per stat.
    DvPossibilities dvs;
    SearchDvPossibilities(Wild("Bulbasaur", 50, 61, 57, 80, 80, 65), dvs);
    EXPECT_EQ(RowsOf(dvs), (Rows{DvRow({7}), DvRow({3}), DvRow({10}), DvRow({10}), DvRow({15})}));
}

TEST(DvSearch, SpecialRowsKeepOnlyTheDvsPossibleForBoth) {
    DvPossibilities dvs;
    SearchDvPossibilities(Squirtle10(15, 16, 18), dvs);  // Sp. Atk 5..9, Sp. Def 1..5 alone
    EXPECT_EQ(dvs.Row(kAttack), DvRowFromTo(2, 6));
    EXPECT_EQ(dvs.Row(kSpecialAttack), DvRow({5}));
    EXPECT_EQ(dvs.Row(kSpecialDefense), DvRow({5}));

    SearchDvPossibilities(Squirtle10(15, 15, 20), dvs);  // 0..4 and 11..15: nothing in common
    EXPECT_EQ(dvs.Row(kAttack), DvRowFromTo(2, 6));
    EXPECT_EQ(dvs.Row(kSpecialAttack), 0);
    EXPECT_EQ(dvs.Row(kSpecialDefense), 0);
}

TEST(DvSearch, LevelZeroMatchesFiveOnly) {
    DvPossibilities dvs;
    SearchDvPossibilities(Wild("Mewtwo", 0, 5, 6, 5, 5, 0), dvs);
    EXPECT_EQ(RowsOf(dvs), (Rows{kEveryDv, 0, kEveryDv, kEveryDv, 0}));
}

TEST(DvSearch, UnlistedSpeciesSearchesWithBaseValueZero) {
    DvPossibilities dvs;
    // Base 0, level 100, effort value 2: stat = 2 * DV + 5.
    SearchDvPossibilities(Wild("", 100, 5, 35, 7, 7, 4), dvs);
    EXPECT_EQ(RowsOf(dvs), (Rows{DvRow({0}), DvRow({15}), DvRow({1}), DvRow({1}), 0}));
}

// At level -32768 Shuckle's Defense and Special Defense (230) compute stats far
// below -32768 (DV 0: -150810). They match no typed stat: neither the value
// that wrapping to 16 bits would give (-19738) nor the clamped -32768.
TEST(DvSearch, ComputedStatsOutsideSixteenBitsMatchNothing) {
    DvPossibilities dvs;
    SearchDvPossibilities(Wild("Shuckle", -32768, -32768, -19738, -32768, -32768, -32768), dvs);
    EXPECT_EQ(RowsOf(dvs), (Rows{}));
    SearchDvPossibilities(Wild("", -32768, -77, -77, -77, -77, -32768), dvs);  // DV 0: floor(-76.92)
    EXPECT_EQ(RowsOf(dvs), (Rows{DvRow({0}), DvRow({0}), DvRow({0}), DvRow({0}), 0}));
}

TEST(DvSearch, NarrowingOnlyClearsFlags) {
    DvPossibilities dvs;
    SearchInputs narrow = Squirtle10(15, 16, 18);
    narrow.recalculate = true;
    SearchDvPossibilities(narrow, dvs);  // right after start: nothing to narrow
    EXPECT_EQ(RowsOf(dvs), (Rows{}));

    SearchInputs fresh = Squirtle10(15, 16, 18);
    SearchDvPossibilities(fresh, dvs);
    const Rows afterFresh = RowsOf(dvs);
    SearchDvPossibilities(narrow, dvs);  // the same inputs again change nothing
    EXPECT_EQ(RowsOf(dvs), afterFresh);

    // Level 20: Attack 25 fits DVs 2..4 of the earlier 2..6.
    SearchInputs later = Wild("Squirtle", 20, 25, 0, 0, 0, 0);
    later.recalculate = true;
    SearchDvPossibilities(later, dvs);
    EXPECT_EQ(dvs.Row(kAttack), DvRowFromTo(2, 4));

    // Attack 26 fits DVs 5 and 6, which were cleared just before: they stay clear.
    later.typedStats[kAttack] = 26;
    SearchDvPossibilities(later, dvs);
    EXPECT_EQ(dvs.Row(kAttack), 0);
    SearchDvPossibilities(fresh, dvs);  // only a fresh search brings DVs back
    EXPECT_EQ(RowsOf(dvs), afterFresh);
}

TEST(DvSearch, SharedRuleAloneIntersectsTheSpecialRows) {
    DvPossibilities dvs;
    dvs.SetRow(kAttack, DvRow({1, 2}));
    dvs.SetRow(kSpecialAttack, DvRow({3, 4}));
    dvs.SetRow(kSpecialDefense, DvRow({4, 5}));
    ApplySharedSpecialRule(dvs);
    EXPECT_EQ(RowsOf(dvs), (Rows{DvRow({1, 2}), 0, DvRow({4}), DvRow({4}), 0}));
}

}  // namespace
}  // namespace orvane
