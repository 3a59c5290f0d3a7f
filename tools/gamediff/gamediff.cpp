// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// How often Orvane's stat formula and the games' own integer formula disagree,
// so that the creature's true DV is missing from the row Orvane shows.
//
// The games (Gold, Silver, Crystal) compute a stat in whole-number steps:
//
//   stat = floor((2 (base + DV) + min(63, floor(ceil(sqrt(S)) / 4))) * level / 100) + 5
//
// with S the stat experience (0 for a creature that never fought, 65535 at
// most). For every species, stat, level 2 to 100 and DV 0 to 15 this compares
// that with Orvane's Wild stat (S = 0) and Fully Trained stat (S = 65535).
// Orvane shows DV d for a typed stat exactly when its own stat for d equals the
// typed one, so the true DV is missing whenever the two stats differ.
//
//   gamediff            prints both figures and the levels where they always agree
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/request.h"
#include "engine/species.h"
#include "engine/statformula.h"

namespace {

// The integer square root rounded up: the smallest r with r * r >= s.
int CeilSqrt(int s) {
    int r = 0;
    while (r * r < s) {
        ++r;
    }
    return r;
}

int GameStat(int base, int dv, int level, int statExperience) {
    const int term = std::min(63, CeilSqrt(statExperience) / 4);
    return (2 * (base + dv) + term) * level / 100 + 5;
}

struct Comparison {
    const char* name;
    int statExperience;
    std::int32_t effortValue;
};

}  // namespace

int main() {
    const Comparison comparisons[] = {
        {"never trained (S = 0) against Orvane's Wild", 0, orvane::kWildStatExp},
        {"fully trained (S = 65535) against Orvane's Fully Trained", 65535, orvane::kFullyTrainedStatExp},
    };
    for (const Comparison& c : comparisons) {
        long total = 0;
        long missing = 0;
        long oneAbove = 0;
        std::vector<long> missingAtLevel(101, 0);
        for (const orvane::SpeciesEntry& entry : orvane::SpeciesTable()) {
            for (int stat = 0; stat < orvane::kStatCount; ++stat) {
                const int base = entry.base[static_cast<std::size_t>(stat)];
                for (int level = 2; level <= 100; ++level) {
                    for (int dv = 0; dv < orvane::kDvCount; ++dv) {
                        const double ours = orvane::StatCalc(stat, entry.name, static_cast<std::int16_t>(level),
                                                             static_cast<std::int16_t>(dv), c.effortValue);
                        const int game = GameStat(base, dv, level, c.statExperience);
                        ++total;
                        if (ours != game) {
                            ++missing;
                            ++missingAtLevel[static_cast<std::size_t>(level)];
                            oneAbove += ours == game + 1 ? 1 : 0;
                        }
                    }
                }
            }
        }
        std::printf(
            "%s:\n  true DV missing in %ld of %ld cases (%.2f %%); of these, Orvane's stat is one above the "
            "game's in %ld\n",
            c.name, missing, total, 100.0 * static_cast<double>(missing) / static_cast<double>(total), oneAbove);
        std::printf("  levels where the two always agree:");
        for (int level = 2; level <= 100; ++level) {
            if (missingAtLevel[static_cast<std::size_t>(level)] == 0) {
                std::printf(" %d", level);
            }
        }
        std::printf("\n");
    }
    return 0;
}
