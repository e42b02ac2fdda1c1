// SPDX-License-Identifier: GPL-3.0-or-later
#include "stochastic_run.h"

#include "portable_math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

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

// The change of each event to the prey and to the predators.
constexpr std::array<std::int64_t, kEvents> kPreyChange = {1, -1, -1, 0, 0, -1, 0};
constexpr std::array<std::int64_t, kEvents> kPredatorChange = {0, 0, 0, 1, -1, 0, -1};

// The events a formulation has: crowding with logistic growth, the harvests with harvesting.
// The others have the rate 0 (0 times a whole number of animals), so they are left out of the
// sum and the choice, which stay the same to the bit.
template <Formulation F> constexpr bool hasEvent(int event) {
    if (event == PreyCrowding)
        return F.growth == PreyGrowth::Logistic;
    if (event == PreyHarvested || event == PredatorHarvested)
        return F.harvest == Harvest::ConstantEffort;
    return true;
}

// Calls f(i) for each event i the formulation has, in the order of the list, unrolled so
// that the rates stay in registers.
template <Formulation F, typename Visit> inline void eachEvent(Visit&& f) {
    [&]<int... I>(std::integer_sequence<int, I...>) {
        ((hasEvent<F>(I) ? f(I) : void()), ...);
    }
    (std::make_integer_sequence<int, kEvents>{});
}

template <Formulation F, typename Ops>
Rates rates(const Parameters& p, double N, double P, Ops& ops) {
    const Terms<F, Ops> terms{p, ops};
    const double births = ops.mul(terms.preyBirths(), N);
    const double crowding = hasEvent<F>(PreyCrowding) ? ops.mul(terms.preyCrowding(N), N) : 0;
    const double eaten = ops.mul(terms.preyEaten(N, P), N);
    const double predatorBirths = ops.mul(terms.predatorBirths(N), P);
    const double deaths = ops.mul(terms.predatorDeaths(), P);
    const double preyHarvested = hasEvent<F>(PreyHarvested) ? ops.mul(terms.preyHarvested(), N) : 0;
    const double predatorHarvested =
        hasEvent<F>(PredatorHarvested) ? ops.mul(terms.predatorHarvested(), P) : 0;
    return {births, crowding, eaten, predatorBirths, deaths, preyHarvested, predatorHarvested};
}

// The rates at N and P, each at least 0, and their sum; false when a rate or the sum is not
// a finite number (rateFailure says which).
template <Formulation F>
bool ratesAt(const Parameters& p, double N, double P, Rates& r, double& sum) {
    PlainArithmetic plain;
    r = rates<F>(p, N, P, plain);
    // A sum of finite rates that is finite itself: every rate is, with no check of each.
    double unchecked = 0;
    bool negative = false;
    eachEvent<F>([&](int i) {
        unchecked += r[i];
        negative = negative || r[i] < 0;
    });
    if (!std::isfinite(unchecked)) {
        for (const double rate : r)
            if (!std::isfinite(rate))
                return false;
    } else if (!negative) {
        // No rate to raise to 0: the sum is the one just taken.
        sum = unchecked;
        return true;
    }
    sum = 0;
    eachEvent<F>([&](int i) {
        if (!(r[i] > 0))
            r[i] = 0;
        sum += r[i];
    });
    return std::isfinite(sum);
}

// Why ratesAt failed: a rate that is not finite with its first failing operation, or, when
// none fails (an infinite parameter), an invalid operation, since an infinite rate has no
// waiting time; with every rate finite, an overflow of their sum.
template <Formulation F> FloatErrorKind rateFailure(const Parameters& p, double N, double P) {
    PlainArithmetic plain;
    for (const double rate : rates<F>(p, N, P, plain)) {
        if (!std::isfinite(rate)) {
            CheckedArithmetic checked;
            rates<F>(p, N, P, checked);
            return checked.failure() ? *checked.failure() : FloatErrorKind::InvalidOperation;
        }
    }
    return FloatErrorKind::Overflow;
}

// The event whose share of the sum holds x, 0 ≤ x < sum; where rounding puts x at the sum,
// the last event with a rate.
template <Formulation F> int chooseEvent(const Rates& r, double x) {
    double below = 0;
    int last = 0;
    int chosen = -1;
    const auto holds = [&](int i) {
        below += r[i];
        if (x < below)
            return true;
        if (r[i] > 0)
            last = i;
        return false;
    };
    [&]<int... I>(std::integer_sequence<int, I...>) {
        (void)((hasEvent<F>(I) && holds(I) && (chosen = I, true)) || ...);
    }
    (std::make_integer_sequence<int, kEvents>{});
    return chosen >= 0 ? chosen : last;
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
    const std::int64_t maxEvents = limits.maxEvents;
    const bool progress = static_cast<bool>(limits.progress);
    std::int64_t events = 0; // counted here, kept in the run as it ends
    struct KeepEvents {
        StochasticRun& run;
        const std::int64_t& events;
        ~KeepEvents() { run.events = events; }
    } keep{run, events};
    double t = 0;
    std::int32_t k = 1; // the next sample to record
    while (k <= Steps) {
        Rates r;
        double sum = 0;
        if (!ratesAt<F>(p, static_cast<double>(N), static_cast<double>(P), r, sum)) {
            run.failure = rateFailure<F>(p, static_cast<double>(N), static_cast<double>(P));
            return;
        }
        // Without any rate nothing happens again: every later sample holds these counts.
        const double next = sum > 0 ? t - portableLog(1 - uniformDraw(engine)) / sum
                                    : std::numeric_limits<double>::infinity();
        while (k <= Steps && static_cast<double>(k) * step < next)
            record(static_cast<double>(k++) * step);
        if (k > Steps)
            break;
        if (events == maxEvents) {
            run.end = StochasticEnd::EventBound;
            break;
        }
        // What the event does, looked up rather than branched on.
        const int event = chooseEvent<F>(r, uniformDraw(engine) * sum);
        N += kPreyChange[event];
        P += kPredatorChange[event];
        t = next;
        ++events;
        if (progress && events % interval == 0 && !limits.progress(t, events)) {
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
