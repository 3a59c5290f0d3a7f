// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "engine/request.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/dvrow.h"

namespace orvane {
namespace {

using testing::DvRow;
using testing::DvRowFromTo;

// A valid request: wild Bulbasaur at level 50, whose stats are B + DV + 5,
// here DVs 7, 3, 10, 10, 15.
RequestInputs ValidInputs() {
    // The mode, training choice and recalculate flag keep their defaults, which the tests below
    // rely on: a Simple, Wild request that runs a fresh search.
    RequestInputs in;
    in.species = "Bulbasaur";
    in.level = "50";
    // With Bulbasaur's Attack base of 49, 61 - 49 - 5 gives DV 7. The two Special stats must agree
    // on a DV, since the search keeps only DVs possible for both; 80 - 65 - 5 gives 10 for each.
    in.stats = {"61", "57", "80", "80", "65"};
    in.efforts = {"2", "2", "2", "2", "2"};
    return in;
}

// Rows that differ from what the valid request finds, so a test can tell whether a request wrote
// to them. Attack holds DVs 4 to 7 where a fresh search leaves only 7, and Defense is clear where
// it leaves 3.
DvPossibilities Earlier() {
    DvPossibilities dvs;
    dvs.SetRow(kAttack, DvRowFromTo(4, 7));
    dvs.SetRow(kSpeed, DvRow({0, 15}));
    return dvs;
}

// What one request returned, together with the two values it may change in place.
struct Outcome {
    std::optional<RequestMessage> message;
    DvPossibilities dvs;
    std::string Pokemon;
};

// Runs one request on its own copy of `dvs`. The text "Earlier" names no species, so it survives
// only when the request leaves `Pokemon` alone.
Outcome Request(const RequestInputs& in, DvPossibilities dvs = Earlier()) {
    Outcome run{std::nullopt, dvs, "Earlier"};
    run.message = CalculationRequest(in, run.Pokemon, run.dvs);
    return run;
}

// Starting from the Earlier rows also shows that a fresh search replaces them: Defense DV 3
// appears although that row was clear, which narrowing could not do.
TEST(CalculationRequest, ValidRequestRunsTheSearch) {
    const Outcome run = Request(ValidInputs());
    ASSERT_FALSE(run.message.has_value());
    EXPECT_EQ(run.Pokemon, "Bulbasaur");
    EXPECT_EQ(run.dvs.Row(kAttack), DvRow({7}));
    EXPECT_EQ(run.dvs.Row(kDefense), DvRow({3}));
    EXPECT_EQ(run.dvs.Row(kSpecialAttack), DvRow({10}));
    EXPECT_EQ(run.dvs.Row(kSpecialDefense), DvRow({10}));
    EXPECT_EQ(run.dvs.Row(kSpeed), DvRow({15}));
}

TEST(CalculationRequest, MessagesAreTheExactTexts) {
    EXPECT_EQ(MessageText(RequestMessage::LevelMissing), "Please enter a level amount.");
    EXPECT_EQ(MessageText(RequestMessage::LevelIncorrect), "Please enter a correct Level amount.");
    EXPECT_EQ(MessageText(RequestMessage::StatTooHigh), "One of your stats is too high. Please set it right.");
    EXPECT_EQ(MessageText(RequestMessage::StatTooLow), "One of your stats is too low. Please set it right.");
    EXPECT_EQ(MessageText(RequestMessage::EffortTooHigh),
              "One of the Effort Points Values is too high. Please fix it.");
    EXPECT_EQ(MessageText(RequestMessage::EffortTooLow),
              "One of the Effort Points Values is too low. Please make sure it is at least 2.");
}

// Each case changes the valid inputs and names the message expected, if any.
// A refused request must leave the earlier DVs and `Pokemon` as they were.
TEST(CalculationRequest, ChecksInTheirOrder) {
    using M = RequestMessage;
    // `change` edits a valid request in place. A `message` of nullopt means that the request must
    // pass, even if no DV then fits.
    struct Case {
        const char* what;
        std::function<void(RequestInputs&)> change;
        std::optional<RequestMessage> message;
    };
    const std::vector<Case> cases = {
        {"empty level beats every other fault",
         [](RequestInputs& in) {
             // Three kinds of fault at once, with efforts both too low and too high; only the
             // first check's message may come back.
             in.level = "";
             in.stats[0] = "1000";
             in.efforts = {"0", "0", "0", "0", "70000"};
         },
         M::LevelMissing},
        {"a blank level is level 0", [](RequestInputs& in) { in.level = " "; }, std::nullopt},
        {"abc is level 0", [](RequestInputs& in) { in.level = "abc"; }, std::nullopt},
        {"level 100 passes", [](RequestInputs& in) { in.level = "100"; }, std::nullopt},
        {"level 100.4 is refused before rounding", [](RequestInputs& in) { in.level = "100.4"; }, M::LevelIncorrect},
        {"level 100.5", [](RequestInputs& in) { in.level = "100.5"; }, M::LevelIncorrect},
        {"level -5 passes", [](RequestInputs& in) { in.level = "-5"; }, std::nullopt},
        {"level -32768.5 rounds into range", [](RequestInputs& in) { in.level = "-32768.5"; }, std::nullopt},
        {"level below 16 bits", [](RequestInputs& in) { in.level = "-32769"; }, M::LevelIncorrect},
        {"a bad level beats a bad stat",
         [](RequestInputs& in) {
             in.level = "101";
             in.stats[2] = "1000";
         },
         M::LevelIncorrect},
        {"stat 999 passes",
         [](RequestInputs& in) {
             // The checks look only at the range: no DV gives Bulbasaur 999 at level 50, yet the
             // request is accepted and simply finds nothing.
             in.stats = {"999", "999", "999", "999", "999"};
         },
         std::nullopt},
        {"stat 1000 in the first box", [](RequestInputs& in) { in.stats[0] = "1000"; }, M::StatTooHigh},
        {"stat 1000 in the last box", [](RequestInputs& in) { in.stats[4] = "1000"; }, M::StatTooHigh},
        {"stat 999.5", [](RequestInputs& in) { in.stats[1] = "999.5"; }, M::StatTooHigh},
        {"an empty stat box is stat 0", [](RequestInputs& in) { in.stats[3] = ""; }, std::nullopt},
        {"stat below 16 bits", [](RequestInputs& in) { in.stats[3] = "-40000"; }, M::StatTooLow},
        {"a high stat beats a low one",
         [](RequestInputs& in) {
             in.stats[0] = "-40000";
             in.stats[4] = "1000";
         },
         M::StatTooHigh},
        {"a stat above 999 beats a level below 16 bits: upper bounds come first",
         [](RequestInputs& in) {
             // The level's two bounds are checked at different points: above 100 before the stats'
             // upper bound, below -32768 after it. So level 101 beats stat 1000, but level -40000
             // does not.
             in.level = "-40000";
             in.stats[1] = "1000";
         },
         M::StatTooHigh},
        {"a level below 16 bits beats a low stat",
         [](RequestInputs& in) {
             in.level = "-40000";
             in.stats[0] = "-40000";
         },
         M::LevelIncorrect},
        {"a level below 16 bits beats an effort text above 65025",
         [](RequestInputs& in) {
             in.level = "-40000";
             in.efforts[2] = "70000";
         },
         M::LevelIncorrect},
        {"a stat below 16 bits beats an effort text above 65025",
         [](RequestInputs& in) {
             // Stats are finished, lower bound included, before any effort text is judged, so the
             // fault in the second stat box wins over the one in the first effort box.
             in.stats[1] = "-40000";
             in.efforts[0] = "70000";
         },
         M::StatTooLow},
        {"a bad stat beats a bad effort text",
         [](RequestInputs& in) {
             in.stats[4] = "1000";
             in.efforts[0] = "1";
         },
         M::StatTooHigh},
        {"effort 65025 passes", [](RequestInputs& in) { in.efforts[2] = "65025"; }, std::nullopt},
        {"effort 65025.4 is refused before rounding", [](RequestInputs& in) { in.efforts[2] = "65025.4"; },
         M::EffortTooHigh},
        {"effort 65024.6 passes", [](RequestInputs& in) { in.efforts[2] = "65024.6"; }, std::nullopt},
        {"effort 1.6 is refused before rounding", [](RequestInputs& in) { in.efforts[1] = "1.6"; }, M::EffortTooLow},
        {"empty effort text", [](RequestInputs& in) { in.efforts[4] = ""; }, M::EffortTooLow},
        {"non-numeric effort text", [](RequestInputs& in) { in.efforts[0] = "x"; }, M::EffortTooLow},
        {"all upper bounds before any lower bound",
         [](RequestInputs& in) {
             // The low value sits in an earlier box than the high one. A single pass testing both
             // bounds box by box would report too low here.
             in.efforts[0] = "1";
             in.efforts[4] = "70000";
         },
         M::EffortTooHigh},
        {"disabled effort boxes are checked in the Simple mode too",
         [](RequestInputs& in) {
             // Fully Trained takes 65025 for the search and not this box, but the box's text can
             // still refuse the request.
             in.training = Training::FullyTrained;
             in.efforts[3] = "1";
         },
         M::EffortTooLow},
        {"the same in the Complex mode",
         [](RequestInputs& in) {
             in.simple = false;
             in.efforts[3] = "1";
         },
         M::EffortTooLow},
        {"no species runs with base values 0", [](RequestInputs& in) { in.species = ""; }, std::nullopt},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so one case's change can't reach the next.
        RequestInputs in = ValidInputs();
        c.change(in);
        const Outcome run = Request(in);
        EXPECT_EQ(run.message, c.message) << c.what;
        if (run.message) {
            EXPECT_EQ(run.dvs, Earlier()) << c.what;
            EXPECT_EQ(run.Pokemon, "Earlier") << c.what;
        } else {
            // An accepted request stores the species text as given, even the empty one, which must
            // replace "Earlier".
            EXPECT_EQ(run.Pokemon, in.species) << c.what;
        }
    }
}

// Runs a request that must pass on the DVs the window starts with (every flag
// clear) and gives the DVs it leaves.
DvPossibilities DvsFromStart(const RequestInputs& in) {
    const Outcome run = Request(in, {});
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so
    // can't be used in a function that returns one.
    EXPECT_FALSE(run.message.has_value());
    return run.dvs;
}

TEST(CalculationRequest, LevelAndStatsAreRoundedHalfToEven) {
    RequestInputs in = ValidInputs();
    const DvPossibilities at50 = DvsFromStart(in);
    in.level = "49.5";
    EXPECT_EQ(DvsFromStart(in), at50);
    // 50.5 is the telling case: rounding halves up would give level 51, while 49.5 becomes 50
    // either way.
    in.level = "50.5";
    EXPECT_EQ(DvsFromStart(in), at50);
    in.level = "50";
    in.stats[0] = "60.5";  // rounds to 60: DV 6 instead of 7
    EXPECT_EQ(DvsFromStart(in).Row(kAttack), DvRow({6}));
    in.stats[0] = "61.5";  // rounds to 62: DV 8
    EXPECT_EQ(DvsFromStart(in).Row(kAttack), DvRow({8}));
}

TEST(CalculationRequest, EffortValuesComeFromTheMode) {
    // Bulbasaur, level 100, DV 15 Attack: 133 wild (E 2), 196 fully trained (E 65025).
    RequestInputs in = ValidInputs();
    in.level = "100";
    // Only the Attack row is looked at, so the other stats can stay 0. At level 100 each DV adds
    // 2, so 133 fits DV 15 alone: floor((0.125 + 49 + 15) * 2 + 5).
    in.stats = {"133", "0", "0", "0", "0"};
    // If these boxes were used, even DV 0 would give 166, and Attack 133 would leave the row
    // empty.
    in.efforts = {"65025", "65025", "65025", "65025", "65025"};
    EXPECT_EQ(DvsFromStart(in).Row(kAttack), DvRow({15})) << "Simple, Wild ignores the effort boxes";

    in.training = Training::FullyTrained;
    in.efforts = {"2", "2", "2", "2", "2"};
    in.stats[0] = "196";
    EXPECT_EQ(DvsFromStart(in).Row(kAttack), DvRow({15})) << "Simple, Fully Trained is 65025";

    // The training choice stays at Fully Trained from here on, so the last check can show that it
    // no longer counts.
    in.simple = false;
    in.efforts[0] = "65024.6";
    EXPECT_EQ(DvsFromStart(in).Row(kAttack), DvRow({15})) << "Complex takes the rounded box";
    // At effort value 2 the highest Attack is 133, so 196 fits no DV; 65025 from the training
    // choice would have left DV 15.
    in.efforts[0] = "2";
    EXPECT_EQ(DvsFromStart(in).Row(kAttack), 0) << "Complex ignores the training choice";
}

// Bulbasaur at level 7, where effort values 2 and 3 give different Attack
// stats: Attack 12 fits DVs 1 to 8 at 2 (Wild), Attack 13 DVs 8 to 15 at 3.
TEST(CalculationRequest, EffortValuesAreExact) {
    // Level 7 puts a whole-number step between the two effort terms, 0.125 at 2 and 0.25 at 3. For
    // DV 8 the stat is 57.125 * 7 / 50 + 5 = 12.9975 at 2, but 57.25 * 7 / 50 + 5 = 13.015 at 3.
    RequestInputs in = ValidInputs();
    in.level = "7";
    in.stats = {"12", "0", "0", "0", "0"};
    EXPECT_EQ(DvsFromStart(in).Row(kAttack), DvRowFromTo(1, 8)) << "Wild is effort value 2";

    in.simple = false;
    in.stats[0] = "13";
    struct Case {
        const char* effort;
        std::uint16_t attack;
    };
    // Effort texts are rounded half to even, not cut: 2.6 is 3, 2.5 is 2.
    for (const Case& c :
         {Case{"3", DvRowFromTo(8, 15)}, Case{"2.6", DvRowFromTo(8, 15)}, Case{"3.4", DvRowFromTo(8, 15)},
          Case{"2.5", DvRowFromTo(9, 15)}, Case{"2.4", DvRowFromTo(9, 15)}, Case{"2", DvRowFromTo(9, 15)}}) {
        // DV 8 alone tells the two efforts apart: its flag is set when the text rounds to 3 and
        // clear when it rounds to 2.
        in.efforts[0] = c.effort;
        EXPECT_EQ(DvsFromStart(in).Row(kAttack), c.attack) << "effort " << c.effort;
    }
}

TEST(CalculationRequest, RecalculateNarrowsTheEarlierDvs) {
    RequestInputs in = ValidInputs();
    in.recalculate = true;
    // Narrowing can only clear flags, so rows that start clear stay clear whatever stats are
    // typed.
    EXPECT_EQ(DvsFromStart(in), DvPossibilities{}) << "nothing to narrow at start";

    Outcome run = Request(ValidInputs(), {});
    const DvPossibilities afterFresh = run.dvs;
    // Continues on the same `run`, so the second request narrows the rows the first one left. Its
    // inputs differ only in the recalculate flag, and each DV kept before fits again.
    ASSERT_FALSE(CalculationRequest(in, run.Pokemon, run.dvs).has_value());
    EXPECT_EQ(run.dvs, afterFresh);
}

}  // namespace
}  // namespace orvane
