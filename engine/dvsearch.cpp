// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "engine/dvsearch.h"

#include <cstdint>

#include "engine/statformula.h"

namespace orvane {

void SearchDvPossibilities(const SearchInputs& inputs, DvPossibilities& dvs) {
    for (int stat = 0; stat < kStatCount; ++stat) {
        const StatRoutine routine = kStatRoutines[static_cast<std::size_t>(stat)];
        const std::int16_t typed = inputs.typedStats[static_cast<std::size_t>(stat)];
        const std::int32_t effort = inputs.effort[static_cast<std::size_t>(stat)];
        // The DVs whose computed stat equals the typed stat, gathered without a
        // branch on the result so that the sixteen evaluations overlap. A
        // computed stat is a whole number or NaN, so its 16-bit rounding equals
        // the typed stat exactly when the two are equal as doubles; one beyond
        // the 16-bit range, or NaN, equals no typed stat.
        const auto wanted = static_cast<double>(typed);
        unsigned matching = 0;
        for (int dv = 0; dv < kDvCount; ++dv) {
            const double computed = routine(inputs.Pokemon, inputs.level, static_cast<std::int16_t>(dv), effort);
            matching |= static_cast<unsigned>(computed == wanted) << dv;
        }
        // A fresh search rewrites the row; a narrowing one only clears flags.
        const unsigned before = inputs.recalculate ? dvs.Row(stat) : 0xFFFFU;
        dvs.SetRow(stat, static_cast<std::uint16_t>(before & matching));
    }
    ApplySharedSpecialRule(dvs);
}

void ApplySharedSpecialRule(DvPossibilities& dvs) {
    const auto shared = static_cast<std::uint16_t>(dvs.Row(kSpecialAttack) & dvs.Row(kSpecialDefense));
    dvs.SetRow(kSpecialAttack, shared);
    dvs.SetRow(kSpecialDefense, shared);
}

}  // namespace orvane
