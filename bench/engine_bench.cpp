// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Cost of one calculation request against its floor, the 80 bare formula
// evaluations (16 DVs for each of 5 stats) with the base values already known.
//
//   cmake --preset default && cmake --build --preset default --target engine_bench
//   build/default/bench/engine_bench
//
// The goal: BM_FreshRequest at most 1.5 times BM_FormulaFloor (and so
// BM_FullWidthRequest, the same request typed full-width).
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/request.h"
#include "engine/species.h"
#include "engine/statformula.h"

namespace {

using orvane::DvPossibilities;
using orvane::RequestInputs;

RequestInputs TypicalInputs(bool recalculate) {
    RequestInputs in;
    in.species = "Typhlosion";
    in.level = "57";
    in.stats = {"112", "103", "145", "117", "133"};
    in.efforts = {"12000", "9000", "15000", "8000", "14000"};
    in.simple = false;
    in.recalculate = recalculate;
    return in;
}

void BM_FormulaFloor(benchmark::State& state) {
    // The same species, level and effort values as the requests below.
    const auto& base = orvane::SpeciesTable()[orvane::SpeciesIndex("Typhlosion")].base;
    std::int16_t level = 57;
    std::array<std::int32_t, orvane::kStatCount> effort = {12000, 9000, 15000, 8000, 14000};
    for (auto _ : state) {
        benchmark::DoNotOptimize(level);
        benchmark::DoNotOptimize(effort);
        for (std::size_t stat = 0; stat < orvane::kStatCount; ++stat) {
            for (std::int16_t dv = 0; dv < orvane::kDvCount; ++dv) {
                benchmark::DoNotOptimize(orvane::StatFormula(base[stat], level, dv, effort[stat]));
            }
        }
    }
}
BENCHMARK(BM_FormulaFloor);

void BM_FreshRequest(benchmark::State& state) {
    const RequestInputs in = TypicalInputs(false);
    std::string pokemon;
    DvPossibilities dvs;
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvane::CalculationRequest(in, pokemon, dvs));
        benchmark::DoNotOptimize(dvs);
    }
}
BENCHMARK(BM_FreshRequest);

// The same request with its numbers full-width, as a Japanese input method
// types them in its usual mode ("５７" for 57): they are folded first.
void BM_FullWidthRequest(benchmark::State& state) {
    RequestInputs in = TypicalInputs(false);
    const auto wide = [](const std::string& plain) {
        std::string text;
        for (const char c : plain) {
            text += "\xef\xbc";
            text += static_cast<char>(0x90 + (c - '0'));  // U+FF10 + the digit
        }
        return text;
    };
    in.level = wide(in.level);
    for (std::size_t stat = 0; stat < orvane::kStatCount; ++stat) {
        in.stats[stat] = wide(in.stats[stat]);
        in.efforts[stat] = wide(in.efforts[stat]);
    }
    std::string pokemon;
    DvPossibilities dvs;
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvane::CalculationRequest(in, pokemon, dvs));
        benchmark::DoNotOptimize(dvs);
    }
}
BENCHMARK(BM_FullWidthRequest);

void BM_NarrowingRequest(benchmark::State& state) {
    const RequestInputs in = TypicalInputs(true);
    std::string pokemon;
    for (auto _ : state) {
        DvPossibilities dvs;
        for (int stat = 0; stat < orvane::kStatCount; ++stat) {
            dvs.SetRow(stat, 0xFFFF);
        }
        benchmark::DoNotOptimize(orvane::CalculationRequest(in, pokemon, dvs));
        benchmark::DoNotOptimize(dvs);
    }
}
BENCHMARK(BM_NarrowingRequest);

void BM_BaseValueLookup(benchmark::State& state) {
    const std::string name = "Typhlosion";
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvane::BaseValue(name, orvane::kSpeed));
    }
}
BENCHMARK(BM_BaseValueLookup);

}  // namespace

BENCHMARK_MAIN();
