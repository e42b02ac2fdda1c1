// SPDX-License-Identifier: GPL-3.0-or-later
#include "many_seeds.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace core {

namespace {

// The q-quantile of sorted values (0 ≤ q ≤ 1), between neighbours where it falls between.
double quantile(const std::vector<double>& sorted, double q) {
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

} // namespace

SeedsResult runSeeds(const SeedsRequest& request, unsigned threads) {
    const int seeds = std::max(request.seeds, 0);
    std::vector<StochasticRun> runs(static_cast<std::size_t>(seeds));
    std::atomic<int> next{0};
    const auto work = [&] {
        StochasticLimits limits;
        limits.maxEvents = request.maxEvents;
        for (int i = next++; i < seeds; i = next++)
            runs[static_cast<std::size_t>(i)] =
                runStochastic(request.parameters, request.Steps,
                              request.firstSeed + static_cast<std::uint64_t>(i), limits);
    };
    {
        std::vector<std::jthread> workers;
        const unsigned n = std::clamp(threads, 1u, static_cast<unsigned>(std::max(seeds, 1)));
        for (unsigned t = 0; t < n; ++t)
            workers.emplace_back(work);
    }

    SeedsResult result;
    for (const StochasticRun& run : runs) {
        result.failed += run.failure ? 1 : 0;
        result.complete += !run.failure && run.end == StochasticEnd::Complete ? 1 : 0;
    }
    const std::int32_t every = std::max(request.samplesPerRow, 1);
    const bool preyPresent = std::nearbyint(request.parameters.N0) > 0;
    const bool predatorPresent = std::nearbyint(request.parameters.P0) > 0;
    std::vector<double> preys, predators;
    for (std::int32_t k = 0; k <= request.Steps;
         k = k == request.Steps ? k + 1 : std::min(k + every, request.Steps)) {
        SeedsRow row;
        row.t = static_cast<double>(k) * request.parameters.years / std::max(request.Steps, 1);
        preys.clear();
        predators.clear();
        for (const StochasticRun& run : runs) {
            if (run.failure || static_cast<std::size_t>(k) >= run.Preys.size())
                continue;
            preys.push_back(run.Preys[static_cast<std::size_t>(k)]);
            predators.push_back(run.Predators[static_cast<std::size_t>(k)]);
        }
        row.runs = static_cast<int>(preys.size());
        if (row.runs > 0) {
            const double n = row.runs;
            row.preyExtinct =
                preyPresent ? static_cast<double>(std::count(preys.begin(), preys.end(), 0.0)) / n
                            : 0;
            row.predatorExtinct =
                predatorPresent
                    ? static_cast<double>(std::count(predators.begin(), predators.end(), 0.0)) / n
                    : 0;
            std::sort(preys.begin(), preys.end());
            std::sort(predators.begin(), predators.end());
            row.preyMedian = quantile(preys, 0.5);
            row.prey5 = quantile(preys, 0.05);
            row.prey95 = quantile(preys, 0.95);
            row.predatorMedian = quantile(predators, 0.5);
            row.predator5 = quantile(predators, 0.05);
            row.predator95 = quantile(predators, 0.95);
        }
        result.rows.push_back(row);
    }
    return result;
}

} // namespace core
