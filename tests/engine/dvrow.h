// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// DV rows written as the DVs they hold, for every test: bit d of a row is set
// when DV d is possible (in the engine) or shown (in the window).
#pragma once

#include <cstdint>
#include <initializer_list>

namespace orvane::testing {

// The row that holds exactly the DVs listed.
constexpr std::uint16_t DvRow(std::initializer_list<int> dvs) {
    std::uint16_t row = 0;
    for (const int dv : dvs) {
        row = static_cast<std::uint16_t>(row | 1U << dv);
    }
    return row;
}

// The row that holds every DV from `first` to `last`.
constexpr std::uint16_t DvRowFromTo(int first, int last) {
    std::uint16_t row = 0;
    for (int dv = first; dv <= last; ++dv) {
        row = static_cast<std::uint16_t>(row | 1U << dv);
    }
    return row;
}

// The row that holds all sixteen DVs.
inline constexpr std::uint16_t kEveryDv = DvRowFromTo(0, 15);

}  // namespace orvane::testing
