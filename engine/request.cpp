// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "engine/request.h"

#include <optional>

#include "engine/dvsearch.h"
#include "engine/numbers.h"
#include "engine/translatable.h"

namespace orvane {

// Turns the typed texts into a DV search, or into the first complaint found. The level's upper
// limit is checked first, then the stats' upper limits, then whether level and stats fit 16 bits,
// and the effort values last. The caller's Pokemon and dvs are written only once all of these
// pass, so a refused request leaves both as they were.
std::string_view MessageText(RequestMessage message) {
    switch (message) {
    case RequestMessage::LevelMissing:
        return ORVANE_TRANSLATABLE("RequestMessage", "Please enter a level amount.");
    case RequestMessage::LevelIncorrect:
        return ORVANE_TRANSLATABLE("RequestMessage", "Please enter a correct Level amount.");
    case RequestMessage::StatTooHigh:
        return ORVANE_TRANSLATABLE("RequestMessage", "One of your stats is too high. Please set it right.");
    case RequestMessage::StatTooLow:
        return ORVANE_TRANSLATABLE("RequestMessage", "One of your stats is too low. Please set it right.");
    case RequestMessage::EffortTooHigh:
        return ORVANE_TRANSLATABLE("RequestMessage", "One of the Effort Points Values is too high. Please fix it.");
    case RequestMessage::EffortTooLow:
        return ORVANE_TRANSLATABLE("RequestMessage",
                                   "One of the Effort Points Values is too low. Please make sure it is at least 2.");
    }
    return {};
}

std::optional<RequestMessage> CalculationRequest(const RequestInputs& inputs, std::string& Pokemon,
                                                 DvPossibilities& dvs) {
    if (inputs.level.empty()) {
        return RequestMessage::LevelMissing;
    }
    const double levelNumber = ReadNumber(inputs.level);
    // The limit applies before rounding, so 100.4 is refused although it would round to 100.
    if (levelNumber > 100.0) {
        return RequestMessage::LevelIncorrect;
    }
    std::array<double, kStatCount> statNumbers{};
    // All stats are held to the upper limit before one is rounded, so a stat of 1000 is reported
    // ahead of a level or stat of -40000.
    for (std::size_t i = 0; i < kStatCount; ++i) {
        statNumbers[i] = ReadNumber(inputs.stats[i]);
        if (statNumbers[i] > 999.0) {
            return RequestMessage::StatTooHigh;
        }
    }

    SearchInputs search;
    search.Pokemon = inputs.species;
    search.recalculate = inputs.recalculate;

    // The checks above bound level and stats from above only; a number far
    // below zero has no 16-bit value and is refused like any bad level or stat.
    const std::optional<std::int16_t> level = RoundToInt16(levelNumber);
    if (!level) {
        return RequestMessage::LevelIncorrect;
    }
    search.level = *level;
    for (std::size_t i = 0; i < kStatCount; ++i) {
        const std::optional<std::int16_t> stat = RoundToInt16(statNumbers[i]);
        if (!stat) {
            return RequestMessage::StatTooLow;
        }
        search.typedStats[i] = *stat;
    }

    // Simple mode gives all stats one value chosen by training. The effort texts are still checked
    // below, so an empty one reads as 0 and gives EffortTooLow here too.
    if (inputs.simple) {
        search.effort.fill(inputs.training == Training::Wild ? kWildStatExp : kFullyTrainedStatExp);
    }
    std::array<double, kStatCount> effortNumbers{};
    for (std::size_t i = 0; i < kStatCount; ++i) {
        effortNumbers[i] = ReadNumber(inputs.efforts[i]);
        if (effortNumbers[i] > 65025.0) {
            return RequestMessage::EffortTooHigh;
        }
    }
    // A second loop lets too high win over too low whatever the order: 1 followed by 70000 gives
    // EffortTooHigh.
    for (const double number : effortNumbers) {
        if (number < 2.0) {
            return RequestMessage::EffortTooLow;
        }
    }
    if (!inputs.simple) {
        for (std::size_t i = 0; i < kStatCount; ++i) {
            // 2 <= number <= 65025, so the rounding always fits.
            search.effort[i] = RoundToInt32(effortNumbers[i]).value_or(kWildStatExp);
        }
    }

    // Nothing can refuse the request from here on. With recalculate on, dvs is input as well as
    // output, because the search only narrows the flags it already holds.
    Pokemon = inputs.species;
    SearchDvPossibilities(search, dvs);
    return std::nullopt;
}

}  // namespace orvane
