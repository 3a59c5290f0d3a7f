// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Fuzzes the whole calculation request: arbitrary texts, flags and an
// arbitrary earlier DV state. Checks what must hold for every request:
// a refusal gives the message of the first failed check and changes nothing;
// a request that runs leaves each row as the DVs that were possible before
// (all of them in a fresh request) and whose computed stat equals the typed
// stat, with the Special Attack and Special Defense rows equal.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/numbers.h"
#include "engine/request.h"
#include "engine/species.h"
#include "engine/statformula.h"

namespace {

using orvane::DvPossibilities;
using orvane::RequestInputs;
using orvane::RequestMessage;

// Aborting makes the fuzzer stop and report the input. Unlike assert, it also works in builds that
// define NDEBUG.
void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Mostly numbers near the bounds that matter, sometimes any text.
std::string Text(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return in.ConsumeRandomLengthString(24);
    case 1:
        // Reaches past both ends of the 16-bit range, -32768 to 32767, and past the effort limit
        // of 65025.
        return std::to_string(in.ConsumeIntegralInRange<int>(-40000, 70000));
    case 2:
        // Fractions around the limits, such as 100.5 for a level or 999.5 for a stat, which are
        // compared before any rounding.
        return std::to_string(in.ConsumeIntegralInRange<int>(0, 1000)) + "." +
               std::to_string(in.ConsumeIntegralInRange<int>(0, 99));
    default:
        return std::to_string(in.ConsumeIntegralInRange<int>(2, 400));
    }
}

// Restates the order of the checks, since a request with several faults must report the first. A
// level of -40000 with a stat of 1000 gives StatTooHigh: the level's lower end is tested only
// after the upper limit of all stats.
std::optional<RequestMessage> ExpectedMessage(const RequestInputs& r) {
    if (r.level.empty()) {
        return RequestMessage::LevelMissing;
    }
    // Compares the number as read, so 100.4 is refused although it would round to 100.
    if (orvane::ReadNumber(r.level) > 100) {
        return RequestMessage::LevelIncorrect;
    }
    for (const std::string& stat : r.stats) {
        if (orvane::ReadNumber(stat) > 999) {
            return RequestMessage::StatTooHigh;
        }
    }
    // Values above 100 are already gone, so a failed rounding here means a level below the 16-bit
    // range.
    if (!orvane::RoundToInt16(orvane::ReadNumber(r.level))) {
        return RequestMessage::LevelIncorrect;
    }
    for (const std::string& stat : r.stats) {
        if (!orvane::RoundToInt16(orvane::ReadNumber(stat))) {
            return RequestMessage::StatTooLow;
        }
    }
    // The efforts are checked in simple mode too, although the calculation then does not use them.
    // All upper limits come first: efforts of 1 and 70000 give EffortTooHigh.
    for (const std::string& effort : r.efforts) {
        if (orvane::ReadNumber(effort) > 65025) {
            return RequestMessage::EffortTooHigh;
        }
    }
    for (const std::string& effort : r.efforts) {
        if (orvane::ReadNumber(effort) < 2) {
            return RequestMessage::EffortTooLow;
        }
    }
    return std::nullopt;
}

}  // namespace

// Builds one request from the input, runs it on a copy of the earlier state, then works out the
// expected rows DV by DV and compares.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    DvPossibilities before;
    for (int stat = 0; stat < orvane::kStatCount; ++stat) {
        before.SetRow(stat, in.ConsumeIntegral<std::uint16_t>());
    }
    RequestInputs r;
    r.simple = in.ConsumeBool();
    r.recalculate = in.ConsumeBool();
    r.training = in.ConsumeBool() ? orvane::Training::Wild : orvane::Training::FullyTrained;
    // Indexes 0 to 250 cover the 251 names. The other half is arbitrary text; a species that is
    // not listed is no reason for refusal and counts with base value 0.
    r.species = in.ConsumeBool() ? std::string(orvane::SpeciesNames()[in.ConsumeIntegralInRange<std::size_t>(0, 250)])
                                 : in.ConsumeRandomLengthString(16);
    r.level = Text(in);
    for (std::string& stat : r.stats) {
        stat = Text(in);
    }
    for (std::string& effort : r.efforts) {
        effort = Text(in);
    }

    DvPossibilities dvs = before;
    // A marker that shows whether a refused request has touched the stored name.
    std::string pokemon = "earlier";
    const std::optional<RequestMessage> message = orvane::CalculationRequest(r, pokemon, dvs);
    Require(message == ExpectedMessage(r));
    if (message) {
        Require(dvs == before);
        Require(pokemon == "earlier");
        return 0;
    }
    Require(pokemon == r.species);

    // The optional holds a value here, because ExpectedMessage returns no message only after the
    // level and all stats have rounded successfully.
    const auto level = *orvane::RoundToInt16(orvane::ReadNumber(r.level));
    DvPossibilities expected;
    for (int stat = 0; stat < orvane::kStatCount; ++stat) {
        const auto k = static_cast<std::size_t>(stat);
        const auto typed = *orvane::RoundToInt16(orvane::ReadNumber(r.stats[k]));
        // Simple mode replaces the typed efforts by 2 for wild or 65025 for fully trained. Typed
        // ones have passed the 2 to 65025 check, so their rounding succeeds.
        const std::int32_t effort = !r.simple ? *orvane::RoundToInt32(orvane::ReadNumber(r.efforts[k]))
                                    : r.training == orvane::Training::Wild ? 2
                                                                           : 65025;
        for (int dv = 0; dv < orvane::kDvCount; ++dv) {
            // A fresh request ignores the earlier rows; a recalculation can only narrow them.
            const bool wasPossible = !r.recalculate || before.Has(stat, dv);
            const auto computed =
                orvane::RoundToInt16(orvane::StatCalc(stat, r.species, level, static_cast<std::int16_t>(dv), effort));
            if (wasPossible && computed == typed) {
                expected.Set(stat, dv);
            }
        }
    }
    // Both special stats share one DV, so only values possible for both remain: 3 and 4 in one row
    // with 4 and 5 in the other leave 4.
    const auto shared =
        static_cast<std::uint16_t>(expected.Row(orvane::kSpecialAttack) & expected.Row(orvane::kSpecialDefense));
    expected.SetRow(orvane::kSpecialAttack, shared);
    expected.SetRow(orvane::kSpecialDefense, shared);

    Require(dvs == expected);
    Require(dvs.Row(orvane::kSpecialAttack) == dvs.Row(orvane::kSpecialDefense));
    if (r.recalculate) {
        for (int stat = 0; stat < orvane::kStatCount; ++stat) {
            // The mask keeps the DVs that are possible now but were not before, and there must be
            // none.
            Require((dvs.Row(stat) & ~before.Row(stat)) == 0);
        }
    }
    return 0;
}
