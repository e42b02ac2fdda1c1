// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting the model: counts made by the model itself are fitted back to the rates that made
// them, from rates a fifth off; a species not counted is left out of the fit.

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
                  .observed = countsOf(truth, false)});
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
                                    .observed = countsOf(truth, true)});
    EXPECT_EQ(fit.observations, 21);
    EXPECT_NEAR(fit.fitted.a, truth.a, 1e-4 * truth.a);
    // No free number: the start and how far it lies from the counts.
    const FitResult none =
        fitModel({.start = start, .free = {}, .observed = countsOf(truth, true)});
    EXPECT_EQ(none.fitted.a, start.a);
    EXPECT_GT(none.residual, 1e-3);
}

} // namespace
