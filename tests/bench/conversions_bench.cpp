// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// The money pattern against a copy of its text, and "Kira" on typical
// amounts, at the top of a double's range and on megabyte-long texts.
// tests/bench/run.sh prints the ratios.
#include "calculator/computation.h"
#include "money/conversions.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string kDigits = "1234567.891";

void BM_MoneyPattern(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(telvora::money::formatAmount(kDigits));
}
BENCHMARK(BM_MoneyPattern);

void BM_CopyFloor(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(std::string(kDigits));
}
BENCHMARK(BM_CopyFloor);

void BM_KiraTypical(benchmark::State &state)
{
    const telvora::calculator::FieldTexts typical = {"48000", "6,000", "1500.50", "9000", "4000", "3000", "1200",
                                                     "5280",  "600",   " ",       " ",    " ",    "",     ""};
    for (auto _ : state) {
        auto t = typical;
        telvora::calculator::compute(t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_KiraTypical);

// Amounts at the top of a double's range, the one place where Kira asks
// whether a total still fits a double by reading its text as a number.
void BM_KiraNearDoubleTop(benchmark::State &state)
{
    telvora::calculator::FieldTexts texts = {"", "", " ", "", " ", " ", " ", " ", " ", " ", " ", " ", "", ""};
    texts[0] = "1.7E308";
    texts[1] = "1E307";
    for (auto _ : state) {
        auto t = texts;
        telvora::calculator::compute(t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_KiraNearDoubleTop);

// Fourteen fields of n bytes each: an amount followed by a long tail.
void BM_KiraLong(benchmark::State &state)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    telvora::calculator::FieldTexts texts;
    for (auto &t : texts)
        t = "1,234.5" + std::string(n - 7, '6');
    for (auto _ : state) {
        auto t = texts;
        telvora::calculator::compute(t);
        benchmark::DoNotOptimize(t);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * n * 14));
}
BENCHMARK(BM_KiraLong)->Arg(1 << 10)->Arg(1 << 20);

} // namespace

BENCHMARK_MAIN();
