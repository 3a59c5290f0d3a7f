// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Which DVs (0 to 15) are still possible for each of the five stats.
#pragma once

#include <array>
#include <cstdint>

#include "engine/stats.h"

namespace orvane {

// Five rows of sixteen flags, one row per stat index and one flag per DV. A
// set flag means the DV is possible for that stat. All flags start clear.
class DvPossibilities {
public:
    [[nodiscard]] bool Has(int stat, int dv) const { return (rows_[Index(stat)] >> dv & 1U) != 0; }
    void Set(int stat, int dv) { rows_[Index(stat)] |= Bit(dv); }

    // A row as a bit mask: bit d set when DV d is possible.
    [[nodiscard]] std::uint16_t Row(int stat) const { return rows_[Index(stat)]; }
    void SetRow(int stat, std::uint16_t mask) { rows_[Index(stat)] = mask; }

    [[nodiscard]] bool operator==(const DvPossibilities&) const = default;

private:
    static std::size_t Index(int stat) { return static_cast<std::size_t>(stat); }
    static std::uint16_t Bit(int dv) { return static_cast<std::uint16_t>(1U << dv); }

    std::array<std::uint16_t, kStatCount> rows_{};
};

}  // namespace orvane
