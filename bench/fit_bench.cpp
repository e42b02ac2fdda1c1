// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting six numbers (a, b, c, d, N0 and P0) of the 20-year Euler run to 21 yearly counts of
// both species on one core: the hare and lynx pelt records of 1900 to 1920, from the program's
// sample rates. The goal is well under a second a fit.

#include "core/fit.h"

#include <benchmark/benchmark.h>

namespace {

core::FitRequest peltRecords() {
    const double hares[] = {30.0, 47.2, 70.2, 77.4, 36.3, 20.6, 18.1, 21.4, 22.0, 25.4, 27.1,
                            40.3, 57.0, 76.6, 52.3, 19.5, 11.2, 7.6,  14.6, 16.2, 24.7};
    const double lynx[] = {4.0, 6.1,  9.8,  35.2, 59.4, 41.7, 19.0, 13.0, 8.3,  9.1, 7.4,
                           8.0, 12.3, 19.5, 45.7, 51.1, 29.7, 15.8, 9.7,  10.1, 8.6};
    core::Observations observed;
    for (int year = 0; year <= 20; ++year) {
        observed.times.push_back(year);
        observed.preys.push_back(hares[year]);
        observed.predators.push_back(lynx[year]);
    }
    using core::SweptParameter;
    return {.start = {.N0 = 30, .P0 = 4, .a = 0.55, .b = 0.026, .c = 0.84, .d = 0.028, .years = 20},
            .free = {SweptParameter::PreyGrowthRate, SweptParameter::PredationRate,
                     SweptParameter::PredatorDeathRate, SweptParameter::PredatorGrowthRate,
                     SweptParameter::Prey0, SweptParameter::Predator0},
            .observed = observed};
}

void SixNumbersTo21YearlyCounts(benchmark::State& state) {
    const core::FitRequest request = peltRecords();
    core::FitResult result;
    for (auto _ : state) {
        result = core::fitModel(request);
        benchmark::DoNotOptimize(&result);
        benchmark::ClobberMemory();
    }
    state.counters["evaluations"] = result.evaluations;
    state.counters["residual"] = result.residual;
    state.counters["converged"] = result.converged && result.valid ? 1 : 0;
}
BENCHMARK(SixNumbersTo21YearlyCounts)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
