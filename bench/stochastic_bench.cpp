// SPDX-License-Identifier: GPL-3.0-or-later
// The stochastic run against a lean direct method written for the classical model alone: the
// same engine, the same two draws an event in the same order, the same samples. The ratio of
// their best times is the goal (at most 1.05); both must give the same run.

#include "core/stochastic_run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

namespace {

struct Lean {
    core::Series times, preys, predators;
    std::int64_t events = 0;
};

// Gillespie's direct method for a·N, b·P·N, d·N·P and c·P, nothing checked.
Lean lean(const core::Parameters& p, std::int32_t steps, std::uint64_t seed) {
    Lean run;
    std::int64_t N = std::llround(p.N0);
    std::int64_t P = std::llround(p.P0);
    run.times.reserve(steps + 1);
    run.preys.reserve(steps + 1);
    run.predators.reserve(steps + 1);
    const auto record = [&](double t) {
        run.times.push_back(t);
        run.preys.push_back(static_cast<double>(N));
        run.predators.push_back(static_cast<double>(P));
    };
    record(0);
    const double step = p.years / static_cast<double>(steps);
    std::mt19937_64 engine(seed);
    double t = 0;
    std::int32_t k = 1;
    while (k <= steps) {
        const double n = static_cast<double>(N), q = static_cast<double>(P);
        const double r0 = p.a * n, r1 = p.b * q * n, r2 = p.d * n * q, r3 = p.c * q;
        const double sum = r0 + r1 + r2 + r3;
        const double next = sum > 0 ? t - std::log(1 - core::uniformDraw(engine)) / sum
                                    : std::numeric_limits<double>::infinity();
        while (k <= steps && static_cast<double>(k) * step < next)
            record(static_cast<double>(k++) * step);
        if (k > steps)
            break;
        const double x = core::uniformDraw(engine) * sum;
        if (x < r0)
            ++N;
        else if (x < r0 + r1)
            --N;
        else if (x < r0 + r1 + r2)
            ++P;
        else
            --P;
        t = next;
        ++run.events;
    }
    return run;
}

// The seconds f takes.
template <typename F> double seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main() {
    // A hundred times the sample's animals over 20 years: about 140 000 events.
    core::Parameters p;
    p.N0 = 3500;
    p.P0 = 500;
    p.a = 0.55;
    p.b = 0.00026;
    p.c = 0.84;
    p.d = 0.00028;
    p.years = 20;
    const std::int32_t steps = 20 * 240;
    bool same = true;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const core::StochasticRun a = core::runStochastic(p, steps, seed);
        const Lean b = lean(p, steps, seed);
        same = same && a.events == b.events && a.Preys == b.preys && a.Predators == b.predators &&
               a.Times == b.times;
    }
    // Rounds of one run each, back to back, the one or the other first in turn, so that both
    // meet the same load of a shared machine: the best of each over the rounds, and the
    // median of each round's ratio.
    constexpr int kRounds = 61;
    double program = 1e300, floor = 1e300;
    std::int64_t events = 0;
    volatile std::int64_t leanEvents = 0; // the lean run's result, used
    const auto timeProgram = [&] {
        return seconds([&] { events = core::runStochastic(p, steps, 1).events; });
    };
    const auto timeLean = [&] { return seconds([&] { leanEvents = lean(p, steps, 1).events; }); };
    timeProgram();
    timeLean();
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        double a = 0, b = 0;
        if (round % 2 == 0) {
            a = timeProgram();
            b = timeLean();
        } else {
            b = timeLean();
            a = timeProgram();
        }
        program = std::min(program, a);
        floor = std::min(floor, b);
        ratios.push_back(a / b);
    }
    std::nth_element(ratios.begin(), ratios.begin() + kRounds / 2, ratios.end());
    std::printf("stochastic run / lean direct method: %.3f  (%.2f ms / %.2f ms, best of %d; "
                "median of the rounds' ratios %.3f; %.1f M / %.1f M events a second; goal at "
                "most 1.05)%s\n",
                program / floor, program * 1e3, floor * 1e3, kRounds, ratios[kRounds / 2],
                static_cast<double>(events) / program / 1e6,
                static_cast<double>(events) / floor / 1e6,
                same && events == leanEvents ? "" : "  THE RUNS DIFFER");
    return same && events == leanEvents ? 0 : 1;
}
