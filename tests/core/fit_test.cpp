// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the model: counts made by the model itself are fitted back to the rates that made
// them, from rates a fifth off; a species not counted is left out of the fit; numbers held
// fixed stay as they were; a fit cut short or cancelled keeps the start.

#include "core/euler_run.h"
#include "core/fit.h"
#include "core/reference_solution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace core;

Parameters sample() {
    return {.formulation = {},
            .N0 = 35,
            .P0 = 5,
            .a = 0.55,
            .b = 0.026,
            .c = 0.84,
            .d = 0.028,
            .years = 20};
}

// Yearly counts of the accurate solution, the predators left out where `preysOnly`.
Observations countsOf(const Parameters& p, bool preysOnly) {
    const ReferenceSolution r = referenceSolution(p, p.years * 24);
    Observations o;
    for (int year = 0; year <= p.years; ++year) {
        o.times.push_back(year);
        o.preys.push_back(r.Preys[static_cast<std::size_t>(year) * 24]);
        o.predators.push_back(preysOnly ? std::numeric_limits<double>::quiet_NaN()
                                        : r.Predators[static_cast<std::size_t>(year) * 24]);
    }
    return o;
}

TEST(Fit, FindsTheRatesThatMadeTheCounts) {
    const Parameters truth = sample();
    Parameters start = truth;
    start.a *= 1.2;
    start.b *= 0.8;
    start.c *= 0.85;
    start.d *= 1.15;
    const FitResult fit =
        fitModel({.start = start,
                  .free = {SweptParameter::PreyGrowthRate, SweptParameter::PredationRate,
                           SweptParameter::PredatorDeathRate, SweptParameter::PredatorGrowthRate},
                  .observed = countsOf(truth, false),
                  .run = FitRun::Accurate});
    EXPECT_EQ(fit.observations, 42);
    EXPECT_LT(fit.residual, 1e-10);
    EXPECT_NEAR(fit.fitted.a, truth.a, 1e-4 * truth.a);
    EXPECT_NEAR(fit.fitted.b, truth.b, 1e-4 * truth.b);
    EXPECT_NEAR(fit.fitted.c, truth.c, 1e-4 * truth.c);
    EXPECT_NEAR(fit.fitted.d, truth.d, 1e-4 * truth.d);
    EXPECT_EQ(fit.fitted.years, truth.years);
}

TEST(Fit, UncountedValuesAreLeftOut) {
    const Parameters truth = sample();
    Parameters start = truth;
    start.a *= 1.1;
    const FitResult fit = fitModel({.start = start,
                                    .free = {SweptParameter::PreyGrowthRate},
                                    .observed = countsOf(truth, true),
                                    .run = FitRun::Accurate});
    EXPECT_EQ(fit.observations, 21);
    EXPECT_NEAR(fit.fitted.a, truth.a, 1e-4 * truth.a);
    // No free number: the start and how far it lies from the counts.
    const FitResult none = fitModel(
        {.start = start, .free = {}, .observed = countsOf(truth, true), .run = FitRun::Accurate});
    EXPECT_EQ(none.fitted.a, start.a);
    EXPECT_GT(none.residual, 1e-3);
}

// Yearly counts of the Euler run at the program's 240 samples a year, each scaled by a factor
// of its own within `noise` of 1 (the same factors every time).
Observations eulerCountsOf(const Parameters& p, double noise) {
    Series times, preys, predators;
    EXPECT_FALSE(runEuler(p, p.years * 240, times, preys, predators));
    Observations o;
    unsigned state = 12345;
    const auto factor = [&] {
        state = state * 1103515245u + 12345u;
        return 1 + noise * (static_cast<double>((state >> 8) % 2001) / 1000 - 1);
    };
    for (int year = 0; year <= p.years; ++year) {
        o.times.push_back(year);
        o.preys.push_back(preys[static_cast<std::size_t>(year) * 240] * factor());
        o.predators.push_back(predators[static_cast<std::size_t>(year) * 240] * factor());
    }
    return o;
}

const std::vector<SweptParameter> kSix = {SweptParameter::PreyGrowthRate,
                                          SweptParameter::PredationRate,
                                          SweptParameter::PredatorDeathRate,
                                          SweptParameter::PredatorGrowthRate,
                                          SweptParameter::Prey0,
                                          SweptParameter::Predator0};

Parameters offStart(Parameters p) {
    p.a *= 1.1;
    p.b *= 0.9;
    p.c *= 0.92;
    p.d *= 1.08;
    p.N0 *= 1.1;
    p.P0 *= 0.9;
    return p;
}

// The Euler run the plot shows is the one fitted: its own counts give its numbers back, with
// noise the numbers come near them and lie no farther from the counts than the truth does.
TEST(Fit, TheEulerRunFitsItsOwnCountsWithAndWithoutNoise) {
    const Parameters truth = sample();
    for (const double noise : {0.0, 0.05}) {
        SCOPED_TRACE(noise);
        const Observations observed = eulerCountsOf(truth, noise);
        const FitResult fit =
            fitModel({.start = offStart(truth), .free = kSix, .observed = observed});
        ASSERT_TRUE(fit.converged);
        ASSERT_TRUE(fit.valid);
        const FitResult atTruth = fitModel({.start = truth, .free = {}, .observed = observed});
        EXPECT_LE(fit.residual, atTruth.residual * (1 + 1e-9) + 1e-18);
        const double within = noise == 0 ? 1e-6 : 0.1;
        for (const SweptParameter free : kSix) {
            Parameters t = truth, f = fit.fitted;
            EXPECT_NEAR(sweptField(f, free), sweptField(t, free), within * sweptField(t, free));
        }
        if (noise == 0) {
            EXPECT_LT(fit.residual, 1e-12);
            EXPECT_NEAR(fit.preyExplained, 1, 1e-12);
            EXPECT_NEAR(fit.predatorExplained, 1, 1e-12);
        } else {
            EXPECT_GT(fit.preyExplained, 0.9);
            EXPECT_LT(fit.preyExplained, 1);
        }
    }
}

TEST(Fit, NumbersHeldFixedStayAsTheyWere) {
    const Parameters truth = sample();
    const Parameters start = offStart(truth);
    const FitResult fit =
        fitModel({.start = start,
                  .free = {SweptParameter::PreyGrowthRate, SweptParameter::PredatorDeathRate},
                  .observed = eulerCountsOf(truth, 0)});
    EXPECT_NE(fit.fitted.a, start.a);
    EXPECT_NE(fit.fitted.c, start.c);
    for (const SweptParameter held :
         {SweptParameter::PredationRate, SweptParameter::PredatorGrowthRate, SweptParameter::Prey0,
          SweptParameter::Predator0}) {
        Parameters s = start, f = fit.fitted;
        EXPECT_EQ(sweptField(f, held), sweptField(s, held));
    }
    EXPECT_LT(fit.residual, fit.startResidual);
}

// A fit that runs out of evaluations, or is cancelled, keeps the numbers it began with.
TEST(Fit, AFitCutShortOrCancelledKeepsTheStart) {
    const Parameters truth = sample();
    const Parameters start = offStart(truth);
    const Observations observed = eulerCountsOf(truth, 0.05);
    const FitResult bounded =
        fitModel({.start = start, .free = kSix, .observed = observed, .maxEvaluations = 10});
    EXPECT_FALSE(bounded.converged);
    EXPECT_FALSE(bounded.valid);
    EXPECT_FALSE(bounded.cancelled);
    EXPECT_EQ(bounded.evaluations, 10);
    int calls = 0;
    const FitResult cancelled =
        fitModel({.start = start, .free = kSix, .observed = observed, .progress = [&calls](int) {
                      return ++calls < 5;
                  }});
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_FALSE(cancelled.valid);
    for (const FitResult& fit : {bounded, cancelled}) {
        EXPECT_EQ(fit.fitted.a, start.a);
        EXPECT_EQ(fit.fitted.N0, start.N0);
        EXPECT_EQ(fit.residual, fit.startResidual);
    }
}

} // namespace
