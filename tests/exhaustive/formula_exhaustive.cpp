// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Checks the stat formula's double-precision steps on every point of
//   effort value 2..65025  x  level -100..100  x  B + DV 0..245
// (about 3.2 billion points) against the floor of the formula's exact value,
// computed in integer arithmetic alone.
//
// With n = E - 2, the exact value is ((sqrt(n) + 1) / 8 + s) * L / 50 + 5
// = (L sqrt(n) + K) / 400 + 5 with K = L (1 + 8 s). For m = isqrt(L^2 n):
//   L > 0: L sqrt(n) lies in [m, m + 1), so the floor is floor((K + m) / 400) + 5;
//   L < 0: L sqrt(n) is -m when L^2 n is a square, else in (-m - 1, -m), so the
//          floor is floor((K - m) / 400) + 5, or floor((K - m - 1) / 400) + 5.
// The effort term depends on E alone and m on E and L, so each is computed
// once and shared by the points that need it.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include "engine/statformula.h"

namespace {

constexpr std::int32_t kMinEffort = 2;
constexpr std::int32_t kMaxEffort = 65025;
constexpr int kMinLevel = -100;
constexpr int kMaxLevel = 100;
constexpr int kMaxSum = 245;  // largest base value 230 plus DV 15

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

// Largest m with m * m <= v.
std::int64_t IntegerSqrt(std::int64_t v) {
    std::int64_t lo = 0;
    std::int64_t hi = 1;
    while (hi * hi <= v) {
        hi *= 2;
    }
    while (hi - lo > 1) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        (mid * mid <= v ? lo : hi) = mid;
    }
    return lo;
}

std::int64_t ExactStat(std::int64_t level, std::int64_t sum, std::int64_t root, bool square) {
    const std::int64_t k = level * (1 + 8 * sum);
    if (level >= 0) {
        return FloorDiv(k + root, 400) + 5;
    }
    return FloorDiv(square ? k - root : k - root - 1, 400) + 5;
}

struct Mismatch {
    std::int32_t effort;
    int level;
    int sum;
    double computed;
    std::int64_t exact;
};

}  // namespace

int main() {
    const unsigned threads = std::max(1U, std::thread::hardware_concurrency());
    std::atomic<std::int32_t> nextEffort{kMinEffort};
    std::atomic<std::uint64_t> checked{0};
    std::atomic<bool> failed{false};
    std::vector<Mismatch> firstMismatch(threads);

    auto work = [&](unsigned id) {
        std::uint64_t points = 0;
        for (;;) {
            const std::int32_t effort = nextEffort.fetch_add(16);
            if (effort > kMaxEffort || failed.load(std::memory_order_relaxed)) {
                break;
            }
            for (std::int32_t e = effort; e < effort + 16 && e <= kMaxEffort; ++e) {
                const double term = orvane::EffortTerm(e);
                const std::int64_t n = e - 2;
                for (int level = kMinLevel; level <= kMaxLevel; ++level) {
                    const std::int64_t squared = static_cast<std::int64_t>(level) * level * n;
                    const std::int64_t root = IntegerSqrt(squared);
                    const bool square = root * root == squared;
                    for (int sum = 0; sum <= kMaxSum; ++sum) {
                        const double computed = orvane::StatFromEffortTerm(static_cast<std::int16_t>(sum),
                                                                           static_cast<std::int16_t>(level), 0, term);
                        const std::int64_t exact = ExactStat(level, sum, root, square);
                        if (computed != static_cast<double>(exact)) {
                            if (!failed.exchange(true)) {
                                firstMismatch[id] = {e, level, sum, computed, exact};
                            }
                            return;
                        }
                    }
                    points += kMaxSum + 1;
                }
            }
        }
        checked += points;
    };

    std::vector<std::thread> pool;
    for (unsigned i = 0; i < threads; ++i) {
        pool.emplace_back(work, i);
    }
    for (std::thread& t : pool) {
        t.join();
    }

    // The routines are the two steps above in one call: spot-check that they agree.
    for (std::int32_t e : {2, 3, 1000, 65025}) {
        for (int level : {-100, -5, 0, 1, 50, 100}) {
            for (int sum : {0, 64, 245}) {
                if (orvane::StatFormula(static_cast<std::int16_t>(sum), static_cast<std::int16_t>(level), 0, e) !=
                    orvane::StatFromEffortTerm(static_cast<std::int16_t>(sum), static_cast<std::int16_t>(level), 0,
                                               orvane::EffortTerm(e))) {
                    std::printf("StatFormula differs from its two steps at E %d, L %d, B+DV %d\n", e, level, sum);
                    return 1;
                }
            }
        }
    }

    for (const Mismatch& m : firstMismatch) {
        if (m.effort != 0) {
            std::printf("mismatch at E %d, L %d, B+DV %d: computed %.17g, exact %lld\n", m.effort, m.level, m.sum,
                        m.computed, static_cast<long long>(m.exact));
            return 1;
        }
    }
    const std::uint64_t expected =
        static_cast<std::uint64_t>(kMaxEffort - kMinEffort + 1) * (kMaxLevel - kMinLevel + 1) * (kMaxSum + 1);
    std::printf("checked %llu points on %u threads, all equal to the exact floor\n",
                static_cast<unsigned long long>(checked.load()), threads);
    return checked.load() == expected ? 0 : 1;
}
