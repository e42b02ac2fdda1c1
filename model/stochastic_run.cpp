// SPDX-License-Identifier: GPL-3.0-or-later
#include "stochastic_run.h"

#include "fp_checks.h"
#include "numbers.h"
#include "predator_gain.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// The translation context of the run's end messages.
struct StochasticMessages {
    Q_DECLARE_TR_FUNCTIONS(StochasticMessages)
};

enum Event { PreyBirth, PreyCrowding, PreyEaten, PredatorBirth, PredatorDeath, kEvents };
using Rates = std::array<double, kEvents>;

struct Model {
    bool logistic;
    double K, a, b, c, gain; // gain: d, or ε·b with the alternate formulae
};

struct PlainOps {
    static double mul(double x, double y) { return x * y; }
    static double sub(double x, double y) { return x - y; }
    static double div(double x, double y) { return x / y; }
};
struct CheckedOps {
    static double mul(double x, double y) { return fp::mul(x, y); }
    static double sub(double x, double y) { return fp::sub(x, y); }
    static double div(double x, double y) { return fp::div(x, y); }
};

template <typename Ops> Rates rates(const Model& m, double N, double P) {
    const double logisticFactor = m.logistic ? Ops::sub(1, Ops::div(N, m.K)) : 1;
    const double growth = Ops::mul(Ops::mul(m.a, N), logisticFactor);
    const double encounters = Ops::mul(N, P);
    return {growth, -growth, Ops::mul(m.b, encounters), Ops::mul(m.gain, encounters),
            Ops::mul(m.c, P)};
}

// The rates at N and P, each at least 0, and their sum. A rate that is not finite raises the
// error of its first failing operation, or, when none fails (an infinite parameter), the
// invalid operation: an infinite rate has no waiting time.
double ratesAt(const Model& m, double N, double P, Rates& r) {
    r = rates<PlainOps>(m, N, P);
    double sum = 0;
    for (double& rate : r) {
        if (!std::isfinite(rate)) {
            rates<CheckedOps>(m, N, P);
            fp::raise(FloatErrorKind::InvalidOperation);
        }
        if (!(rate > 0))
            rate = 0;
        sum += rate;
    }
    if (!std::isfinite(sum))
        fp::raise(FloatErrorKind::Overflow);
    return sum;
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

qint64 wholeAnimals(double population) {
    const double rounded = roundHalfEven(population);
    return rounded > 0 ? static_cast<qint64>(rounded) : 0;
}

} // namespace

StochasticRun runStochastic(const ParameterSet& p, qint32 Steps, quint64 seed,
                            const StochasticLimits& limits) {
    StochasticRun run;
    if (!(std::abs(p.Prey0) <= kStochasticMaxPopulation &&
          std::abs(p.Predator0) <= kStochasticMaxPopulation)) {
        run.end = StochasticEnd::TooLarge;
        return run;
    }
    qint64 N = wholeAnimals(p.Prey0);
    qint64 P = wholeAnimals(p.Predator0);
    const auto record = [&](double time) {
        run.Times.push_back(time);
        run.Preys.push_back(static_cast<double>(N));
        run.Predators.push_back(static_cast<double>(P));
    };
    record(0);
    if (Steps < 1)
        return run;
    const auto samples = static_cast<std::size_t>(Steps) + 1;
    run.Times.reserve(samples);
    run.Preys.reserve(samples);
    run.Predators.reserve(samples);

    const Model m{.logistic = p.LogisticGrowth,
                  .K = p.CarryingCapacity,
                  .a = p.PreyGrowthRate,
                  .b = p.PredationRate,
                  .c = p.PredatorDeathRate,
                  .gain = predatorGain(p)};
    const double step = static_cast<double>(p.Years) / static_cast<double>(Steps);
    std::mt19937_64 engine(seed);
    const qint64 interval = std::max<qint64>(1, limits.progressInterval);
    Rates r;
    double t = 0;
    qint32 k = 1; // the next sample to record
    while (k <= Steps) {
        const double sum = ratesAt(m, static_cast<double>(N), static_cast<double>(P), r);
        // Without any rate nothing happens again: every later sample holds these counts.
        const double next = sum > 0 ? t - std::log(1 - uniformDraw(engine)) / sum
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
    return run;
}

QString stochasticEndMessage(const StochasticRun& run) {
    const QString at = run.Times.empty() ? QString() : fixedFormat(run.Times.back(), 2);
    switch (run.end) {
    case StochasticEnd::Complete:
        break;
    case StochasticEnd::EventBound:
        return StochasticMessages::tr(
                   "The stochastic run stops at %1 years: it would take more than %2 "
                   "births and deaths. Populations this large follow the equations "
                   "closely.")
            .arg(at)
            .arg(run.events);
    case StochasticEnd::Cancelled:
        return StochasticMessages::tr("The stochastic run was stopped at %1 years.").arg(at);
    case StochasticEnd::TooLarge:
        return StochasticMessages::tr("The stochastic run counts every animal: it takes initial "
                                      "populations of at most %1.")
            .arg(generalFormat(kStochasticMaxPopulation));
    }
    return {};
}
