// SPDX-License-Identifier: GPL-3.0-or-later
#include "stochastic_run.h"

#include "portable_math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace core {

namespace {

enum Event {
    PreyBirth,
    PreyCrowding,
    PreyEaten,
    PredatorBirth,
    PredatorDeath,
    PreyHarvested,
    PredatorHarvested,
    kEvents
};
using Rates = std::array<double, kEvents>;

template <Formulation F, typename Ops>
Rates rates(const Parameters& p, double N, double P, Ops& ops) {
    const Terms<F, Ops> terms{p, ops};
    const double births = ops.mul(terms.preyBirths(), N);
    const double crowding = ops.mul(terms.preyCrowding(N), N);
    const double eaten = ops.mul(terms.preyEaten(N, P), N);
    const double predatorBirths = ops.mul(terms.predatorBirths(N), P);
    const double deaths = ops.mul(terms.predatorDeaths(), P);
    const double preyHarvested = ops.mul(terms.preyHarvested(), N);
    const double predatorHarvested = ops.mul(terms.predatorHarvested(), P);
    return {births, crowding, eaten, predatorBirths, deaths, preyHarvested, predatorHarvested};
}

// The rates at N and P, each at least 0, and their sum. A rate that is not finite fails with
// its first failing operation, or, when none fails (an infinite parameter), as an invalid
// operation: an infinite rate has no waiting time.
template <Formulation F>
FloatFailure ratesAt(const Parameters& p, double N, double P, Rates& r, double& sum) {
    PlainArithmetic plain;
    r = rates<F>(p, N, P, plain);
    sum = 0;
    for (double& rate : r) {
        if (!std::isfinite(rate)) {
            CheckedArithmetic checked;
            rates<F>(p, N, P, checked);
            return checked.failure() ? checked.failure() : FloatErrorKind::InvalidOperation;
        }
        if (!(rate > 0))
            rate = 0;
        sum += rate;
    }
    if (!std::isfinite(sum))
        return FloatErrorKind::Overflow;
    return std::nullopt;
}

// The event whose share of the sum holds x, 0 ≤ x < sum; where rounding puts x at the sum,
// the last event with a rate.
int chooseEvent(const Rates& r, double x) {
    double below = 0;
    int last = 0;
    for (int i = 0; i < kEvents; ++i) {
        below += r[i];
        if (x < below)
            return i;
        if (r[i] > 0)
            last = i;
    }
    return last;
}

// Rounded to the nearest whole animal, ties to even.
std::int64_t wholeAnimals(double population) {
    const double rounded = std::nearbyint(population);
    return rounded > 0 ? static_cast<std::int64_t>(rounded) : 0;
}

template <Formulation F>
void simulate(const Parameters& p, std::int32_t Steps, std::uint64_t seed,
              const StochasticLimits& limits, StochasticRun& run) {
    std::int64_t N = wholeAnimals(p.N0);
    std::int64_t P = wholeAnimals(p.P0);
    const auto record = [&](double time) {
        run.Times.push_back(time);
        run.Preys.push_back(static_cast<double>(N));
        run.Predators.push_back(static_cast<double>(P));
    };
    record(0);
    if (Steps < 1)
        return;
    const auto samples = static_cast<std::size_t>(Steps) + 1;
    run.Times.reserve(samples);
    run.Preys.reserve(samples);
    run.Predators.reserve(samples);

    const double step = static_cast<double>(p.years) / static_cast<double>(Steps);
    std::mt19937_64 engine(seed);
    const std::int64_t interval = std::max<std::int64_t>(1, limits.progressInterval);
    Rates r;
    double t = 0;
    std::int32_t k = 1; // the next sample to record
    while (k <= Steps) {
        double sum = 0;
        run.failure = ratesAt<F>(p, static_cast<double>(N), static_cast<double>(P), r, sum);
        if (run.failure)
            return;
        // Without any rate nothing happens again: every later sample holds these counts.
        const double next = sum > 0 ? t - portableLog(1 - uniformDraw(engine)) / sum
                                    : std::numeric_limits<double>::infinity();
        while (k <= Steps && static_cast<double>(k) * step < next)
            record(static_cast<double>(k++) * step);
        if (k > Steps)
            break;
        if (run.events == limits.maxEvents) {
            run.end = StochasticEnd::EventBound;
            break;
        }
        switch (chooseEvent(r, uniformDraw(engine) * sum)) {
        case PreyBirth:
            ++N;
            break;
        case PreyCrowding:
        case PreyEaten:
        case PreyHarvested:
            --N;
            break;
        case PredatorBirth:
            ++P;
            break;
        default:
            --P;
            break;
        }
        t = next;
        ++run.events;
        if (limits.progress && run.events % interval == 0 && !limits.progress(t, run.events)) {
            run.end = StochasticEnd::Cancelled;
            break;
        }
    }
}

} // namespace

StochasticRun runStochastic(const Parameters& p, std::int32_t Steps, std::uint64_t seed,
                            const StochasticLimits& limits) {
    StochasticRun run;
    if (!(std::abs(p.N0) <= kStochasticMaxPopulation &&
          std::abs(p.P0) <= kStochasticMaxPopulation)) {
        run.end = StochasticEnd::TooLarge;
        return run;
    }
    visitFormulation(p.formulation,
                     [&]<Formulation F>() { simulate<F>(p, Steps, seed, limits, run); });
    return run;
}

} // namespace core
