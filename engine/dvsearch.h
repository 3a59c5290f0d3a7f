// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The DV possibilities search: which DVs give the typed stats.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/dvpossibilities.h"
#include "engine/stats.h"

namespace orvane {

struct SearchInputs {
    std::string_view Pokemon;  // species text, maybe empty or unlisted
    std::int16_t level = 0;
    std::array<std::int16_t, kStatCount> typedStats{};  // by stat index
    std::array<std::int32_t, kStatCount> effort{};      // by stat index, each 2..65025
    bool recalculate = false;
};

// Fresh search (recalculate off): every flag is rewritten, set exactly for the
// DVs whose computed stat equals the typed stat. Narrowing search
// (recalculate on): a set flag is cleared when its DV's computed stat differs
// from the typed stat; a clear flag is never set. A computed stat outside the
// 16-bit range equals no typed stat. The shared Special DV rule runs last.
void SearchDvPossibilities(const SearchInputs& inputs, DvPossibilities& dvs);

// Special Attack and Special Defense share one DV: keep in both rows only the
// DVs possible in both.
void ApplySharedSpecialRule(DvPossibilities& dvs);

}  // namespace orvane
