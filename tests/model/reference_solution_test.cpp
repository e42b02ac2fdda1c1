// SPDX-License-Identifier: GPL-3.0-or-later
// The accurate solution: against the conserved quantity, against a second method, as the
// limit of the Euler run, in closed form for a single species, and where it cannot go on.

#include "drift.h"
#include "integrator.h"
#include "reference_solution.h"
#include "sample_parameters.h"

#include "../core/independent_rk4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The tests build parameter sets, mostly by altering the sample set, and hand them to
// referenceSolution with a step count of 240 a year. Sample k then lies at k / 240 years and
// sample 0 is the starting point, so 20 years give 4801 samples. The prey and predator series run
// in parallel and are measured by their worst relative error or against a formula. The end state
// tells a finished run from one that stopped early; a stopped run has a shorter series, and its
// last sample gives the time used in the message.
constexpr double inf = std::numeric_limits<double>::infinity();

// Also the index of the final sample: 5 years give 1200 steps and therefore 1201 samples.
qint32 stepsOf(const ParameterSet& p) {
    return p.Years * 240;
}

using independent::relative;

// The independent solution of a parameter set, with m steps between samples.
independent::Rk4 rk4(const ParameterSet& p, qint32 steps, int m) {
    return independent::rk4(modelParameters(p), steps, m);
}

TEST(ReferenceSolution, KeepsTheConservedQuantityOfTheSampleAtEverySample) {
    // Neither set has logistic growth: a carrying capacity damps the cycles, and the quantity
    // would no longer stay constant.
    for (const ParameterSet& p : {kSampleSet, withAlternateFormulae(kSampleSet)}) {
        SCOPED_TRACE(p.AlternateFormulae ? "alternate" : "classical");
        const ReferenceSolution r = referenceSolution(p, stepsOf(p));
        // The end state and the sizes are asserted, not just expected, because the lines below
        // index both series and would read past the end of a short one.
        ASSERT_EQ(r.end, ReferenceEnd::Complete);
        ASSERT_EQ(r.Preys.size(), 4801u);
        ASSERT_EQ(r.Predators.size(), 4801u);
        // Exact equality holds because sample 0 is the given starting point and not the outcome of
        // a step.
        EXPECT_EQ(r.Preys[0], 35.0);
        EXPECT_EQ(r.Predators[0], 5.0);
        const double H0 = conservedQuantity(p, r.Preys[0], r.Predators[0]);
        double worst = 0;
        for (std::size_t k = 0; k < r.Preys.size(); ++k)
            worst =
                std::max(worst, std::abs(conservedQuantity(p, r.Preys[k], r.Predators[k]) - H0) /
                                    std::abs(H0));
        // The drift is taken relative to H0 and at its worst sample, so an excursion that cancels
        // out before the end still fails.
        EXPECT_LT(worst, 1e-8);
    }
}

TEST(ReferenceSolution, AgreesWithASecondMethodAtEverySample) {
    // The sample starts with 35 prey, so a capacity of 200 lets them grow towards it, while a
    // capacity of 20 makes crowding outweigh births from the first moment.
    const struct {
        const char* name;
        ParameterSet p;
    } rows[] = {
        {"sample", kSampleSet},
        {"logistic", withLogisticGrowth(kSampleSet, 200)},
        {"alternate", withAlternateFormulae(kSampleSet)},
        {"prey above capacity", withLogisticGrowth(kSampleSet, 20)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ReferenceSolution r = referenceSolution(row.p, stepsOf(row.p));
        // The second method takes 16 steps between neighbouring samples, which is 3840 a year, so
        // that its own error stays well below the 1e-9 allowed here.
        const independent::Rk4 exact = rk4(row.p, stepsOf(row.p), 16);
        ASSERT_EQ(r.Preys.size(), exact.preys.size());
        double worst = 0;
        for (std::size_t k = 0; k < r.Preys.size(); ++k)
            worst = std::max({worst, relative(r.Preys[k], exact.preys[k]),
                              relative(r.Predators[k], exact.predators[k])});
        // One bound covers both species, since worst keeps the larger of the two errors over the
        // whole series.
        EXPECT_LT(worst, 1e-9);
    }
}

// The Euler run's error shrinks tenfold with a tenfold smaller step: it converges, to first
// order, to the accurate solution.
TEST(ReferenceSolution, IsWhatTheEulerRunTendsToAsItsStepShrinks) {
    for (const ParameterSet& base : {kSampleSet, withLogisticGrowth(kSampleSet, 200)}) {
        SCOPED_TRACE(base.LogisticGrowth ? "logistic" : "classical");
        ParameterSet p = base;
        // With 5 years the finest run below takes 1200 · 100 = 120,000 steps.
        p.Years = 5;
        const ReferenceSolution r = referenceSolution(p, stepsOf(p));
        std::vector<double> errors;
        for (int finer : {1, 10, 100}) {
            TSimulationValues t, n, q;
            // The step count is multiplied while the years stay the same, so the Euler step
            // shrinks by that factor. Sample k of the accurate solution is then sample k · finer
            // of the Euler run: with finer = 10, sample 240 and sample 2400 both lie at one year.
            RunModel(p, stepsOf(p) * finer, t, n, q);
            double worst = 0;
            for (std::size_t k = 0; k < r.Preys.size(); ++k)
                worst = std::max({worst, std::abs(n[k * finer] - r.Preys[k]) / r.Preys[k],
                                  std::abs(q[k * finer] - r.Predators[k]) / r.Predators[k]});
            errors.push_back(worst);
        }
        // For a first-order method the error is proportional to the step, so each quotient should
        // be near 10. A run converging to some other solution would keep a fixed error, and the
        // quotients would fall towards 1.
        EXPECT_NEAR(errors[0] / errors[1], 10, 1);
        EXPECT_NEAR(errors[1] / errors[2], 10, 1);
        EXPECT_LT(errors[2], 1e-5);
    }
}

TEST(ReferenceSolution, SingleSpeciesFollowTheirClosedForms) {
    // The logistic rows use K / (1 + c·e^(-t)) with c = (K - N0) / N0. Starting at 10 below a
    // capacity of 100 gives c = 90 / 10 = 9; starting at 500 gives c = -400 / 500 = -0.8, hence
    // the minus sign in that formula.
    const struct {
        const char* name;
        ParameterSet p;
        double (*prey)(double t);
        double (*predator)(double t);
    } rows[] = {
        {"prey alone grows exponentially",
         {.Prey0 = 10, .PreyGrowthRate = 0.3, .Years = 20},
         [](double t) { return 10 * std::exp(0.3 * t); },
         [](double) { return 0.0; }},
        {"prey alone grows logistically",
         withLogisticGrowth({.Prey0 = 10, .PreyGrowthRate = 1, .Years = 20}, 100),
         [](double t) { return 100 / (1 + 9 * std::exp(-t)); }, [](double) { return 0.0; }},
        {"prey alone shrinks to the capacity",
         withLogisticGrowth({.Prey0 = 500, .PreyGrowthRate = 1, .Years = 20}, 100),
         [](double t) { return 100 / (1 - 0.8 * std::exp(-t)); }, [](double) { return 0.0; }},
        {"predator alone starves",
         {.Predator0 = 5, .PredatorDeathRate = 0.84, .Years = 20},
         [](double) { return 0.0; },
         [](double t) { return 5 * std::exp(-0.84 * t); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ReferenceSolution r = referenceSolution(row.p, stepsOf(row.p));
        ASSERT_EQ(r.end, ReferenceEnd::Complete);
        ASSERT_EQ(r.Preys.size(), 4801u);
        // A stride of 48 samples is 0.2 years, and 4800 is a multiple of 48, so the final sample
        // is checked too.
        for (std::size_t k = 0; k < r.Preys.size(); k += 48) {
            const double t = static_cast<double>(k) / 240;
            // The tolerance is relative to the expected value. For the absent species it becomes
            // 0, which demands exactly 0 at each checked sample.
            EXPECT_NEAR(r.Preys[k], row.prey(t), 1e-11 * row.prey(t)) << t;
            EXPECT_NEAR(r.Predators[k], row.predator(t), 1e-11 * row.predator(t)) << t;
        }
    }
}

TEST(ReferenceSolution, NeedsNoClampWhereTheEulerRunClamps) {
    // The Euler run sets the prey to 0 in its first sub-step; the equations bring it close
    // to 0 without reaching it.
    ParameterSet p = kSampleSet;
    p.PredationRate = 1e4;
    TSimulationValues t, n, q;
    RunModel(p, stepsOf(p), t, n, q);
    // This guards the premise: without a clamped Euler run the rest of the test would show
    // nothing.
    ASSERT_EQ(n[1], 0.0);
    const ReferenceSolution r = referenceSolution(p, stepsOf(p));
    ASSERT_EQ(r.end, ReferenceEnd::Complete);
    EXPECT_GT(r.Preys[1], 0.0);
    // Five predators at a rate of 1e4 shrink the prey by about e^(-1e4 · 5 / 240) = e^(-208)
    // within one sample, from 35 to roughly 1e-89. That is tiny but still well inside the range of
    // a double.
    EXPECT_LT(r.Preys[1], 1e-80);
    // With the prey practically gone the predators just starve, from 5 to about 2.5e-7 after 20
    // years, so the tolerance is about 0.4 percent of the value.
    EXPECT_NEAR(r.Predators.back(), 5 * std::exp(-0.84 * 20), 1e-9);
}

TEST(ReferenceSolution, StopsWhereItCannotGoOnAndSaysWhy) {
    ParameterSet preyAlone{.Prey0 = 35, .PreyGrowthRate = 0.55, .Years = 2000};
    ParameterSet blowUp = kSampleSet;
    blowUp.Prey0 = 1e300; // the predators explode at once
    ParameterSet infinite = kSampleSet;
    infinite.Prey0 = inf;
    ParameterSet infiniteRate = kSampleSet;
    infiniteRate.PreyGrowthRate = inf;
    ParameterSet negative = kSampleSet;
    negative.Prey0 = -1;
    ParameterSet fast = kSampleSet;
    // Rates of 1000 a year force very short steps, so the limit of 10,000 in this row's entry is
    // used up before 20 years are covered.
    fast.PreyGrowthRate = fast.PredatorDeathRate = 1000;
    const struct {
        const char* name;
        ParameterSet p;
        qint64 maxSteps;
        ReferenceEnd end;
        // A count of 1 means that just the starting point is kept, even where that point is itself
        // infinite or negative.
        std::size_t samples; // 0: not checked
    } rows[] = {
        {"prey alone passes the largest double", preyAlone, kReferenceMaxSteps,
         ReferenceEnd::OutOfRange, 0},
        {"predators explode", blowUp, kReferenceMaxSteps, ReferenceEnd::OutOfRange, 1},
        {"infinite prey", infinite, kReferenceMaxSteps, ReferenceEnd::OutOfRange, 1},
        {"infinite rate", infiniteRate, kReferenceMaxSteps, ReferenceEnd::OutOfRange, 1},
        {"negative prey", negative, kReferenceMaxSteps, ReferenceEnd::OutOfRange, 1},
        {"more steps than allowed", fast, 10'000, ReferenceEnd::TooManySteps, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ReferenceSolution r = referenceSolution(row.p, stepsOf(row.p), row.maxSteps);
        EXPECT_EQ(r.end, row.end);
        EXPECT_EQ(r.Preys.size(), r.Predators.size());
        // A complete run has one sample more than it has steps, so a stopped run must have fewer
        // than that.
        EXPECT_LT(r.Preys.size(), static_cast<std::size_t>(stepsOf(row.p)) + 1);
        if (row.samples != 0) {
            EXPECT_EQ(r.Preys.size(), row.samples);
        }
        // The last of n samples lies at (n - 1) / 240 years; a lone starting point gives 0.
        const double endTime = static_cast<double>(r.Preys.size() - 1) / 240;
        EXPECT_FALSE(referenceEndMessage(r.end, endTime).isEmpty());
    }
    EXPECT_TRUE(referenceEndMessage(ReferenceEnd::Complete, 20).isEmpty());
}

TEST(ReferenceSolution, EndsOverflowingPreyAtTheLastSampleThatFits) {
    // N = 35·e^(0.55 t) passes the largest double at t = (ln max − ln 35) / 0.55.
    const ParameterSet p{.Prey0 = 35, .PreyGrowthRate = 0.55, .Years = 2000};
    const ReferenceSolution r = referenceSolution(p, stepsOf(p));
    ASSERT_EQ(r.end, ReferenceEnd::OutOfRange);
    // This comes to (709.783 - 3.555) / 0.55, about 1284.0498 years, or 308,171.9 samples. The
    // last one that fits is therefore number 308,171, at 1284.0458 years, which the message rounds
    // to 1284.05.
    const double limit = (std::log(std::numeric_limits<double>::max()) - std::log(35.0)) / 0.55;
    const double endTime = static_cast<double>(r.Preys.size() - 1) / 240;
    EXPECT_LE(endTime, limit);
    // Together with the line above, this pins the end to a single sample: stopping one sample
    // sooner would fail here.
    EXPECT_GT(endTime, limit - 1.0 / 240);
    EXPECT_TRUE(std::isfinite(r.Preys.back()));
    EXPECT_EQ(referenceEndMessage(r.end, endTime),
              "The accurate solution ends at 1284.05 years: its populations leave the range of "
              "numbers the program can hold.");
}

} // namespace
