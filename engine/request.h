// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// One calculation request: the window's inputs as texts, checked in a fixed
// order, converted, and handed to the DV possibilities search.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/dvpossibilities.h"
#include "engine/stats.h"

namespace orvane {

enum class Training { Wild, FullyTrained };

// Effort values that the Simple mode stands for.
inline constexpr std::int32_t kWildStatExp = 2;
inline constexpr std::int32_t kFullyTrainedStatExp = 65025;  // 255 squared

struct RequestInputs {
    std::string species;  // "" while no species is picked
    std::string level;
    std::array<std::string, kStatCount> stats;    // by stat index
    std::array<std::string, kStatCount> efforts;  // by stat index; checked in both modes
    Training training = Training::Wild;
    bool simple = true;        // Simple mode; false is the Complex mode
    bool recalculate = false;  // narrow instead of starting afresh
};

// Why a request was refused, in the order of the checks.
enum class RequestMessage {
    LevelMissing,    // the level text is empty
    LevelIncorrect,  // the level is above 100, or too far below 0 to be a 16-bit number
    StatTooHigh,     // some stat is above 999
    StatTooLow,      // some stat is too far below 0 to be a 16-bit number
    EffortTooHigh,   // some effort text is above 65025
    EffortTooLow,    // some effort text is below 2
};

// The text the user is shown for a refusal.
std::string_view MessageText(RequestMessage message);

// Runs one request. On a refusal it returns the message and changes nothing:
// neither `dvs` nor `Pokemon`. Otherwise it stores the species text in
// `Pokemon`, runs the search on `dvs` and returns nothing.
//
// Checks, first failure wins: level present; level at most 100; each stat at
// most 999; the level and each stat round to a 16-bit number; each effort text
// at most 65025; each effort text at least 2. Every bound is tested on the
// number read, before rounding. The effort boxes are checked in the Simple mode
// too, although there the training choice gives the effort values.
std::optional<RequestMessage> CalculationRequest(const RequestInputs& inputs, std::string& Pokemon,
                                                 DvPossibilities& dvs);

}  // namespace orvane
