// SPDX-License-Identifier: GPL-3.0-or-later
// The core's numbers for a table of cases, every double as the 16 hex digits of its bits:
// built for two systems (Linux natively, Windows with MinGW-w64), the two outputs must be the
// same bytes. Then, as a finding and not a condition, the C library's exp, log, log1p and pow
// over arguments of the core's ranges, which two C libraries need not round alike.
// Usage: core_numbers [--c-library]

#include "core/drift.h"
#include "core/equilibrium.h"
#include "core/euler_run.h"
#include "core/fit.h"
#include "core/many_seeds.h"
#include "core/portable_math.h"
#include "core/reference_solution.h"
#include "core/stochastic_run.h"
#include "core/sweep.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace core;

// Written by hand: the C libraries' printf differ in how they write a double.
void put(double value) {
    char digits[18];
    // The bit pattern is copied without rounding, so two doubles print alike only if all 64 bits
    // agree: 0.0 and -0.0 give different lines. 1.0 prints as 3ff0000000000000.
    const std::uint64_t b = std::bit_cast<std::uint64_t>(value);
    // The shift falls from 60 to 0, so the sign and exponent come first whatever the machine's
    // byte order.
    for (int i = 0; i < 16; ++i)
        digits[i] = "0123456789abcdef"[(b >> (60 - 4 * i)) & 0xf];
    // fwrite below is given the count, 16 digits and this newline, so the text needs no
    // terminating null.
    digits[16] = '\n';
    std::fwrite(digits, 1, 17, stdout);
}
// Every value, or of a long series every stride-th and the last.
void put(const std::vector<double>& values, std::size_t stride = 1) {
    // Ten values with a stride of 4 print indices 0, 4, 8 and 9. The stride must not be 0, as it
    // is a divisor; an empty series prints nothing.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (i % stride == 0 || i + 1 == values.size())
            put(values[i]);
}
void title(const std::string& name) {
    std::fputs(("== " + name + "\n").c_str(), stdout);
}

// Fields not named here take their defaults, so a caller whose formulation reads K, e, h, qN or qP
// has to set them afterwards.
Parameters sample(std::int32_t years) {
    return {.formulation = {},
            .N0 = 35,
            .P0 = 5,
            .a = 0.55,
            .b = 0.026,
            .c = 0.84,
            .d = 0.028,
            .years = years};
}

struct Case {
    std::string name;
    Parameters p;
};

// The sample over 20 and 2000 years, then every formulation over 20 years with every number
// it reads.
std::vector<Case> cases() {
    std::vector<Case> all{{"sample, 20 years", sample(20)}, {"sample, 2000 years", sample(2000)}};
    for (const Formulation f : kFormulations) {
        // Each pass starts from a fresh sample, so nothing carries over from the formulation
        // before.
        Parameters p = sample(20);
        p.formulation = f;
        p.K = 200;
        p.e = 1.0769;
        p.h = 0.5;
        p.qN = 0.1;
        p.qP = 0.05;
        // The title spells out all four choices, for example "logistic, efficiency, saturating,
        // harvest, 20 years", so a differing line can be traced to its formulation.
        const bool logistic = f.growth == PreyGrowth::Logistic;
        const bool efficiency = f.gain == PredatorGain::Efficiency;
        const bool saturating = f.predation == Predation::Saturating;
        const bool harvest = f.harvest == Harvest::ConstantEffort;
        all.push_back({std::string(logistic ? "logistic" : "exponential") +
                           (efficiency ? ", efficiency" : ", per prey") +
                           (saturating ? ", saturating" : ", linear") +
                           (harvest ? ", harvest" : "") + ", 20 years",
                       p});
    }
    return all;
}

void runs() {
    for (const Case& c : cases()) {
        // 240 steps a year: 4800 for 20 years, 480000 for 2000.
        const std::int32_t steps = c.p.years * 240;
        // The long case prints one value a year instead of all 480000 steps; the short ones print
        // every step.
        const std::size_t stride = c.p.years > 20 ? 240 : 1;
        Series t, n, q;
        // A failure does not end the case: it is noted in the title, and the series are printed as
        // the run left them.
        const FloatFailure failure = runEuler(c.p, steps, t, n, q);
        title(c.name + ": the Euler run" + (failure ? ", failed" : ""));
        put(n, stride);
        put(q, stride);
        const ReferenceSolution r = referenceSolution(c.p, steps);
        title(c.name + ": the accurate solution, end " + std::to_string(static_cast<int>(r.end)));
        put(r.Preys, stride);
        put(r.Predators, stride);
        // The drift compares the two solutions, so both must have been computed over the same
        // steps first.
        const Drift drift = eulerDrift(c.p, n, q, r.Preys, r.Predators);
        title(c.name + ": the drift");
        put({drift.start, drift.end, drift.equilibrium, drift.value});
        // Without an equilibrium the whole section, title included, is left out.
        if (const auto e = equilibrium(c.p)) {
            title(c.name + ": the equilibrium");
            put({e->N, e->P, static_cast<double>(e->stability)});
        }
        for (const std::uint64_t seed : {1u, 2026u}) {
            StochasticLimits limits;
            limits.maxEvents = 1'000'000;
            const StochasticRun s = runStochastic(c.p, steps, seed, limits);
            // The event count stands in the title, so runs that part ways show it even where the
            // strided values agree.
            title(c.name + ": the stochastic run, seed " + std::to_string(seed) + ", " +
                  std::to_string(s.events) + " events");
            put(s.Preys, stride);
            put(s.Predators, stride);
        }
    }
}

void sweepSeedsAndFit() {
    Parameters p = sample(200);
    p.formulation = {.growth = PreyGrowth::Logistic, .predation = Predation::Saturating};
    p.h = 0.5;
    const std::vector<SweepPoint> points = runSweep({.base = p,
                                                     .parameter = SweptParameter::CarryingCapacity,
                                                     .from = 100,
                                                     .to = 250,
                                                     .values = 16,
                                                     .Steps = 200 * 24,
                                                     .transient = 150},
                                                    4);
    title("the sweep of K");
    // A point without a period prints -1 in its place, which keeps six lines for each point.
    for (const SweepPoint& point : points)
        put({point.value, point.preyLow, point.preyHigh, point.predatorLow, point.predatorHigh,
             point.period.value_or(-1)});

    const SeedsResult seeds = runSeeds(
        {.parameters = sample(20), .Steps = 20 * 24, .seeds = 200, .samplesPerRow = 24}, 4);
    title("200 seeds");
    for (const SeedsRow& row : seeds.rows)
        put({row.preyExtinct, row.predatorExtinct, row.preyMedian, row.prey5, row.prey95,
             row.predatorMedian, row.predator5, row.predator95});

    const Parameters truth = sample(20);
    const ReferenceSolution r = referenceSolution(truth, 20 * 24);
    Observations o;
    // With 24 steps a year, year 20 reads index 480: the 21 observations need a solution of at
    // least 481 values.
    for (int year = 0; year <= 20; ++year) {
        o.times.push_back(year);
        o.preys.push_back(r.Preys[static_cast<std::size_t>(year) * 24]);
        o.predators.push_back(r.Predators[static_cast<std::size_t>(year) * 24]);
    }
    Parameters start = truth;
    // The search starts off the truth in a and b only, at 0.66 and 0.0208; c and d start at their
    // true values but are free to move.
    start.a *= 1.2;
    start.b *= 0.8;
    const FitResult fit =
        fitModel({.start = start,
                  .free = {SweptParameter::PreyGrowthRate, SweptParameter::PredationRate,
                           SweptParameter::PredatorDeathRate, SweptParameter::PredatorGrowthRate},
                  .observed = o});
    title("the fit, " + std::to_string(fit.evaluations) + " evaluations");
    put({fit.fitted.a, fit.fitted.b, fit.fitted.c, fit.fitted.d, fit.residual});
}

// Arguments of the ranges the core calls them on: logarithms of populations, populations,
// the step control's error ratios.
template <typename Exp, typename Log, typename Log1p, typename Pow>
void functions(Exp exp, Log log, Log1p log1p, Pow pow) {
    // The standard fixes this engine's sequence, so a fixed seed gives both systems, and both
    // modes of the program, the same draws.
    std::mt19937_64 engine(28);
    for (int i = 0; i < 100000; ++i) {
        // u is drawn before v. Drawing both inside one call's arguments would leave the order to
        // the compiler.
        const double u = uniformDraw(engine), v = uniformDraw(engine);
        const double x = (u - 0.5) * 80;
        // ldexp scales by a power of two without calling pow. With u and v both 0.5 the exponent
        // is 30 - 20 = 10 and the population 1.5 * 1024 = 1536.
        const double population = std::ldexp(1 + v, static_cast<int>(u * 60) - 20);
        put({exp(x), log(population), log1p(population), pow(population, -0.2)});
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--c-library") == 0) {
        // The lambdas pick the double overloads; the overloaded names alone could not be deduced
        // as template arguments.
        functions([](double x) { return std::exp(x); }, [](double x) { return std::log(x); },
                  [](double x) { return std::log1p(x); },
                  [](double x, double y) { return std::pow(x, y); });
        return 0;
    }
    title("the core's exp, log, log1p and pow");
    // The power is built as exp(y * log(x)), which needs a positive x; the populations drawn above
    // are.
    functions(portableExp, portableLog, portableLog1p,
              [](double x, double y) { return portableExp(y * portableLog(x)); });
    runs();
    sweepSeedsAndFit();
    return 0;
}
