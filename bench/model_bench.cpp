// SPDX-License-Identifier: GPL-3.0-or-later
// RunModel against the bare arithmetic of the same sub-steps; the accurate solution and the
// stochastic run beside it.

#include "core/euler_run.h"
#include "core/many_seeds.h"
#include "core/sweep.h"
#include "integrator.h"
#include "reference_solution.h"
#include "stochastic_run.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

struct Case {
    const char* name;
    bool logistic;
    double K, d, e;
    qint32 years;
    double h = 0, qN = 0, qP = 0; // saturating predation where h > 0, harvest where q > 0
};
const Case kCases[] = {
    {"sample 20 years", false, 0, 0.028, 0, 20},
    {"logistic 20 years", true, 200, 0.028, 0, 20},
    {"alternate 20 years", false, 0, 0, 1.0769, 20},
    {"sample 2000 years", false, 0, 0.028, 0, 2000},
    {"Rosenzweig-MacArthur 20 years", true, 200, 0.028, 0, 20, 0.05},
    {"harvest 20 years", false, 0, 0.028, 0, 20, 0, 0.1, 0.1},
    {"saturating, harvest 20 y", true, 200, 0.028, 0, 20, 0.05, 0.1, 0.1},
};
// The rows of the second week's models, each against the designed row it adds to.
const std::pair<int, int> kAddedAgainstDesigned[] = {{4, 1}, {5, 0}, {6, 1}};

ParameterSet parametersOf(const Case& c) {
    return {.Prey0 = 35,
            .Predator0 = 5,
            .CarryingCapacity = c.K,
            .PreyGrowthRate = 0.55,
            .PredationRate = 0.026,
            .PredatorDeathRate = 0.84,
            .PredatorGrowthRate = c.d,
            .PredationEfficiency = c.e,
            .Years = c.years,
            .LogisticGrowth = c.logistic,
            .SaturatingPredation = c.h > 0,
            .Harvesting = c.qN > 0 || c.qP > 0,
            .HandlingTime = c.h,
            .PreyHarvestRate = c.qN,
            .PredatorHarvestRate = c.qP};
}

void runModel(const Case& c) {
    TSimulationValues t, n, p;
    if (c.h > 0 || c.qN > 0 || c.qP > 0)
        RunModel(parametersOf(c), c.years * 240, t, n, p);
    else
        RunModel(c.logistic, 35, 5, c.K, 0.55, 0.026, 0.84, c.d, c.e, c.years * 240, c.years, t, n,
                 p);
    benchmark::DoNotOptimize(n.data());
    benchmark::ClobberMemory();
}

// The same sub-steps, nothing stored and nothing checked: the arithmetic chain alone (the
// finiteness result of plainSubstep is unused, so the compiler drops it).
template <core::Formulation F> void bareLoop(const Case& c, const core::Parameters& p) {
    double N = 35, P = 5;
    const double dt = (static_cast<double>(c.years) / (c.years * 240)) / 100;
    const long substeps = static_cast<long>(c.years) * 24000;
    for (long i = 0; i < substeps; ++i)
        core::plainSubstep<F>(p, N, P, dt);
    benchmark::DoNotOptimize(N);
    benchmark::DoNotOptimize(P);
}

void bare(const Case& c) {
    const core::Parameters p = modelParameters(parametersOf(c));
    core::visitFormulation(p.formulation, [&]<core::Formulation F>() { bareLoop<F>(c, p); });
}

void BM_RunModel(benchmark::State& state) {
    const Case& c = kCases[state.range(0)];
    state.SetLabel(c.name);
    for (auto _ : state)
        runModel(c);
}
BENCHMARK(BM_RunModel)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void BM_BareLoop(benchmark::State& state) {
    const Case& c = kCases[state.range(0)];
    state.SetLabel(c.name);
    for (auto _ : state)
        bare(c);
}
BENCHMARK(BM_BareLoop)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// The accurate solution of the same runs: the time a graph window waits for it.
void BM_ReferenceSolution(benchmark::State& state) {
    const Case& c = kCases[state.range(0)];
    state.SetLabel(c.name);
    const ParameterSet p = parametersOf(c);
    for (auto _ : state) {
        const ReferenceSolution r = referenceSolution(p, c.years * 240);
        benchmark::DoNotOptimize(r.Preys.data());
    }
}
BENCHMARK(BM_ReferenceSolution)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Stochastic runs: the sample (a few thousand events), a hundred times the animals, and the
// prey alone, which multiply until the default event bound stops them: the longest a run
// with the default bound can take.
struct StochasticCase {
    const char* name;
    ParameterSet p;
};
const StochasticCase kStochasticCases[] = {
    {"sample 20 years", parametersOf(kCases[0])},
    {"large 20 years",
     {.Prey0 = 3500,
      .Predator0 = 500,
      .PreyGrowthRate = 0.55,
      .PredationRate = 0.00026,
      .PredatorDeathRate = 0.84,
      .PredatorGrowthRate = 0.00028,
      .Years = 20}},
    {"prey alone to the event bound", {.Prey0 = 35, .PreyGrowthRate = 0.55, .Years = 2000}},
};

void BM_StochasticRun(benchmark::State& state) {
    const StochasticCase& c = kStochasticCases[state.range(0)];
    state.SetLabel(c.name);
    qint64 events = 0;
    for (auto _ : state) {
        const StochasticRun r = runStochastic(c.p, c.p.Years * 240, 1);
        events += r.events;
        benchmark::DoNotOptimize(r.Preys.data());
    }
    state.counters["events/s"] =
        benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StochasticRun)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

template <typename F> double bestOf(int rounds, F&& f) {
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const Case& c : kCases) {
        const int rounds = c.years > 100 ? 5 : 50;
        const double model = bestOf(rounds, [&] { runModel(c); });
        const double loop = bestOf(rounds, [&] { bare(c); });
        std::printf("RunModel / bare loop, %-20s %.3f  (%.3f ms / %.3f ms)\n", c.name, model / loop,
                    model * 1e3, loop * 1e3);
    }
    // A sweep of 200 values of K over 200 years of the Rosenzweig–MacArthur model: alone,
    // on every core, and against the same runs made one after the other.
    core::SweepRequest sweep{.base = modelParameters(parametersOf(kCases[4])),
                             .parameter = core::SweptParameter::CarryingCapacity,
                             .from = 50,
                             .to = 400,
                             .values = 200,
                             .Steps = 200 * 240,
                             .transient = 100};
    sweep.base.years = 200;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const double alone = bestOf(1, [&] { core::runSweep(sweep, 1); });
    const double all = bestOf(1, [&] { core::runSweep(sweep, cores); });
    const double sequential = bestOf(1, [&] {
        for (int i = 0; i < sweep.values; ++i) {
            core::Parameters p = sweep.base;
            p.K = sweep.from + (sweep.to - sweep.from) * i / (sweep.values - 1);
            TSimulationValues t, n, q;
            core::runEuler(p, sweep.Steps, t, n, q);
        }
    });
    std::printf("sweep of 200 runs / 200 runs one after the other  %.3f  (goal <= 1.1; %.2f s)\n",
                alone / sequential, alone);
    std::printf("sweep speed-up on %u cores  %.2f  (goal >= %.2f)\n", cores, alone / all,
                0.7 * std::min(cores, 8u));
    // A thousand seeds of the sample over 20 years, alone and on every core.
    const core::SeedsRequest seeds{.parameters = modelParameters(parametersOf(kCases[0])),
                                   .Steps = 20 * 240,
                                   .firstSeed = 1,
                                   .seeds = 1000,
                                   .samplesPerRow = 240};
    const double seedsAlone = bestOf(1, [&] { core::runSeeds(seeds, 1); });
    const double seedsAll = bestOf(1, [&] { core::runSeeds(seeds, cores); });
    std::printf("1000 seeds: %.2f s alone, speed-up on %u cores  %.2f  (goal >= %.2f)\n",
                seedsAlone, cores, seedsAlone / seedsAll, 0.7 * std::min(cores, 8u));
    for (const auto& pair : kAddedAgainstDesigned) {
        const int added = pair.first, designed = pair.second;
        const double a = bestOf(50, [&] { runModel(kCases[added]); });
        const double d = bestOf(50, [&] { runModel(kCases[designed]); });
        std::printf("%s / %s  %.3f  (goal <= 1.5)\n", kCases[added].name, kCases[designed].name,
                    a / d);
    }
}
