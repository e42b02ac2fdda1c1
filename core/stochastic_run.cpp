// SPDX-License-Identifier: GPL-3.0-or-later
#include "stochastic_run.h"

#include "draw_log.h"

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

// The events a formulation has, in the order of the list.
template <Formulation F>
constexpr auto kPresent = [] {
    constexpr int count = [] {
        int n = 0;
        for (int i = 0; i < kEvents; ++i)
            n += hasEvent<F>(i) ? 1 : 0;
        return n;
    }();
    std::array<int, count> present{};
    for (int i = 0, j = 0; i < kEvents; ++i)
        if (hasEvent<F>(i))
            present[static_cast<std::size_t>(j++)] = i;
    return present;
}();

// No rate can be below 0: every number the formulation's rates multiply, divide or add is at
// least 0 (or −0), and the counts are. A NaN is not, and leaves the check in the loop.
template <Formulation F> bool ratesNeverNegative(const Parameters& p) {
    bool nonNegative = p.a >= 0 && p.b >= 0 && p.c >= 0;
    if constexpr (F.gain == PredatorGain::Efficiency)
        nonNegative = nonNegative && p.e >= 0;
    else
        nonNegative = nonNegative && p.d >= 0;
    if constexpr (F.growth == PreyGrowth::Logistic)
        nonNegative = nonNegative && p.K >= 0;
    if constexpr (F.predation == Predation::Saturating)
        nonNegative = nonNegative && p.h >= 0;
    if constexpr (F.harvest == Harvest::ConstantEffort)
        nonNegative = nonNegative && p.qN >= 0 && p.qP >= 0;
    return nonNegative;
}

// The change of the prey (or of the predators, with kPredatorChange) when the chosen event is
// the first one of the formulation whose running sum of rates is above x: its change at the
// first event plus, for every running sum at most x, the step to the next event's change. The
// running sums never fall, so this is the event the sums hold x in, with no branch.
template <Formulation F, const std::array<std::int64_t, kEvents>& Change, std::size_t M>
inline std::int64_t changeAt(const std::array<double, M>& below, double x) {
    constexpr auto& present = kPresent<F>;
    return [&]<std::size_t... J>(std::index_sequence<J...>) {
        return Change[static_cast<std::size_t>(present[0])] +
               ((below[J] <= x ? Change[static_cast<std::size_t>(present[J + 1])] -
                                     Change[static_cast<std::size_t>(present[J])]
                               : 0) +
                ... + 0);
    }
    (std::make_index_sequence<M - 1>{});
}

// Rounded to the nearest whole animal, ties to even.
std::int64_t wholeAnimals(double population) {
    const double rounded = std::nearbyint(population);
    return rounded > 0 ? static_cast<std::int64_t>(rounded) : 0;
}

// The run itself. With NeverNegative the rates need no raising to 0 (ratesNeverNegative
// holds); the loop then holds the rates, their running sums, the counts and the times in
// registers, and branches only on what is rare: a sample to record, the end of the run, a
// rate that is not finite, the progress report and the draw that rounds to the sum.
template <Formulation F, bool NeverNegative>
void simulate(const Parameters& given, std::int32_t Steps, std::uint64_t seed,
              const StochasticLimits& limits, StochasticRun& run) {
    // A copy of the numbers: no store into the run's series can change them, so they stay
    // in registers.
    const Parameters p = given;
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
    // The event count at which progress is next reported; −1, never, without a callback.
    std::int64_t nextReport = limits.progress ? interval : -1;
    std::int64_t events = 0; // counted here, kept in the run as it ends
    struct KeepEvents {
        StochasticRun& run;
        const std::int64_t& events;
        ~KeepEvents() { run.events = events; }
    } keep{run, events};
    constexpr auto& present = kPresent<F>;
    constexpr std::size_t M = present.size();
    double t = 0;
    std::int32_t k = 1;           // the next sample to record
    double sampleTime = 1 * step; // its time, k · step
    for (;;) {
        const double n = static_cast<double>(N);
        const double q = static_cast<double>(P);
        Rates r;
        // The running sums of the rates in the order of the list, the last one their sum.
        std::array<double, M> below;
        bool finite;
        if constexpr (NeverNegative) {
            PlainArithmetic plain;
            r = rates<F>(p, n, q, plain);
            // The sum of ratesAt: the first rate added to 0 differs from it at most in the
            // sign of a 0, which neither a comparison nor a sum that is 0 shows.
            double sum = r[static_cast<std::size_t>(present[0])];
            below[0] = sum;
            [&]<std::size_t... J>(std::index_sequence<J...>) {
                ((below[J + 1] = sum += r[static_cast<std::size_t>(present[J + 1])]), ...);
            }
            (std::make_index_sequence<M - 1>{});
            // No rate is negative: their sum is finite exactly when each is (ratesAt).
            finite = sum <= std::numeric_limits<double>::max();
        } else {
            double sum = 0;
            finite = ratesAt<F>(p, n, q, r, sum);
            double running = 0;
            for (std::size_t j = 0; j < M; ++j)
                below[j] = running += r[static_cast<std::size_t>(present[j])];
        }
        if (!finite) [[unlikely]] {
            run.failure = rateFailure<F>(p, n, q);
            return;
        }
        const double sum = below[M - 1];
        // Without any rate nothing happens again: every later sample holds these counts.
        const double next = sum > 0 ? t - logOfDrawComplement(1 - uniformDraw(engine)) / sum
                                    : std::numeric_limits<double>::infinity();
        if (sampleTime < next) [[unlikely]] {
            do {
                record(sampleTime);
                sampleTime = static_cast<double>(++k) * step;
            } while (k <= Steps && sampleTime < next);
            if (k > Steps)
                break;
        }
        if (events == maxEvents) [[unlikely]] {
            run.end = StochasticEnd::EventBound;
            break;
        }
        const double x = uniformDraw(engine) * sum;
        if (x < sum) [[likely]] {
            N += changeAt<F, kPreyChange>(below, x);
            P += changeAt<F, kPredatorChange>(below, x);
        } else {
            // Where rounding puts x at the sum: the last event with a rate.
            int last = present[0];
            [&]<std::size_t... J>(std::index_sequence<J...>) {
                ((last = r[static_cast<std::size_t>(present[J])] > 0 ? present[J] : last), ...);
            }
            (std::make_index_sequence<M>{});
            N += kPreyChange[static_cast<std::size_t>(last)];
            P += kPredatorChange[static_cast<std::size_t>(last)];
        }
        t = next;
        ++events;
        if (events == nextReport) [[unlikely]] {
            if (!limits.progress(t, events)) {
                run.end = StochasticEnd::Cancelled;
                break;
            }
            nextReport = events <= std::numeric_limits<std::int64_t>::max() - interval
                             ? events + interval
                             : -1;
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
    visitFormulation(p.formulation, [&]<Formulation F>() {
        if (ratesNeverNegative<F>(p))
            simulate<F, true>(p, Steps, seed, limits, run);
        else
            simulate<F, false>(p, Steps, seed, limits, run);
    });
    return run;
}

} // namespace core
