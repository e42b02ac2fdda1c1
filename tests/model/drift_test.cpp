// SPDX-License-Identifier: GPL-3.0-or-later
// The drift figure of an Euler run: the change of H where the equations conserve it, the
// largest difference to the accurate solution where they do not.

#include "drift.h"
#include "integrator.h"
#include "reference_solution.h"
#include "sample_parameters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Runs {
    TSimulationValues times, preys, predators;
    ReferenceSolution accurate;
};

Runs run(const ParameterSet& p) {
    Runs r;
    RunModel(p, p.Years * 240, r.times, r.preys, r.predators);
    r.accurate = referenceSolution(p, p.Years * 240);
    return r;
}

Drift driftOf(const ParameterSet& p, const Runs& r) {
    return eulerDrift(p, r.preys, r.predators, r.accurate.Preys, r.accurate.Predators);
}

TEST(Drift, OfTheSampleOverTwentyYears) {
    const Runs r = run(kSampleSet);
    const Drift drift = driftOf(kSampleSet, r);
    ASSERT_EQ(drift.kind, DriftKind::ConservedQuantity);
    // H = 0.028·35 − 0.84·ln 35 + 0.026·5 − 0.55·ln 5 at the start and, at the end, the same
    // at the worked example's last sample (30.746901369085798, 4.87817043060183). The figure
    // was worked out apart from this program, by replaying the Euler sub-steps in plain
    // double arithmetic.
    EXPECT_DOUBLE_EQ(drift.start, 0.98 - 0.84 * std::log(35.0) + 0.13 - 0.55 * std::log(5.0));
    EXPECT_DOUBLE_EQ(drift.start, -2.7616832234898627);
    EXPECT_DOUBLE_EQ(drift.end, -2.7615409066429555);
    // H is least at the equilibrium N* = c/d = 30, P* = a/b: the change of H is measured
    // against how far above that H started.
    const double least = 0.028 * 30 - 0.84 * std::log(30.0) + 0.55 - 0.55 * std::log(0.55 / 0.026);
    EXPECT_DOUBLE_EQ(drift.equilibrium, least);
    EXPECT_NEAR(drift.value, (drift.end - drift.start) / (drift.start - least), 1e-15);
    EXPECT_NEAR(drift.value, 3.7078621666742e-04, 1e-15);
}

// Counting the animals in other units (a hundred times as many, each eating and being eaten a
// hundredth as often) is the same dynamics: H shifts by a constant, the drift figure stays.
TEST(Drift, DoesNotDependOnTheUnitsOfThePopulations) {
    ParameterSet hundreds = kSampleSet;
    hundreds.Prey0 *= 100;
    hundreds.Predator0 *= 100;
    hundreds.PredationRate /= 100;
    hundreds.PredatorGrowthRate /= 100;
    const Drift ones = driftOf(kSampleSet, run(kSampleSet));
    const Drift scaled = driftOf(hundreds, run(hundreds));
    ASSERT_EQ(scaled.kind, DriftKind::ConservedQuantity);
    EXPECT_NEAR(scaled.value, ones.value, 1e-6 * ones.value);
    EXPECT_GT(std::abs(scaled.start - ones.start), 1);
}

TEST(Drift, OfTheAlternateFormulaeUsesEfficiencyTimesPredation) {
    ParameterSet p = kSampleSet;
    p.AlternateFormulae = true;
    p.PredatorGrowthRate = 0;
    p.PredationEfficiency = 2;
    // With ε·b = 0.052 in place of d.
    EXPECT_DOUBLE_EQ(conservedQuantity(p, 35, 5),
                     0.052 * 35 - 0.84 * std::log(35.0) + 0.13 - 0.55 * std::log(5.0));
    p.PredationEfficiency = 0.028 / 0.026;
    const Drift drift = driftOf(p, run(p));
    ASSERT_EQ(drift.kind, DriftKind::ConservedQuantity);
    EXPECT_NEAR(drift.value, 3.7078621666742e-04, 1e-9);
}

TEST(Drift, WithoutAConservedQuantityIsTheLargestDifferenceInPerCentOfEachValue) {
    // Prey differ by 1 of 11; predators by 0.5 where the accurate value is 1, in the tail of
    // a decline: 50 %, however large the predators were earlier.
    const ParameterSet p = withLogisticGrowth(kSampleSet, 200);
    const Drift drift = eulerDrift(p, {10, 12, 11}, {40, 30, 0.5}, {10, 11, 11}, {40, 30, 1});
    EXPECT_EQ(drift.kind, DriftKind::LargestDifference);
    EXPECT_DOUBLE_EQ(drift.value, 50);
    EXPECT_DOUBLE_EQ(eulerDrift(p, {10, 12, 11}, {40, 30, 22}, {10, 11, 11}, {40, 30, 22}).value,
                     100.0 / 11);
    // Only the samples both runs hold count; an absent species counts 0.
    EXPECT_DOUBLE_EQ(eulerDrift(p, {10, 12, 50}, {0, 0, 0}, {10, 11}, {0, 0}).value, 100.0 / 11);
}

TEST(Drift, FallsBackToTheDifferenceWhereHHasNoValue) {
    ParameterSet preyAlone{.Prey0 = 35, .PreyGrowthRate = 0.55, .Years = 20};
    ParameterSet clamped = kSampleSet;
    clamped.PredationRate = 1e6;
    const struct {
        const char* name;
        ParameterSet p;
    } rows[] = {
        {"logistic growth", withLogisticGrowth(kSampleSet, 200)},
        {"prey alone", preyAlone},
        {"prey clamped to 0 by the Euler run", clamped},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Runs r = run(row.p);
        const Drift drift = driftOf(row.p, r);
        EXPECT_EQ(drift.kind, DriftKind::LargestDifference);
        EXPECT_GE(drift.value, 0.0);
        EXPECT_TRUE(std::isfinite(drift.value));
    }
}

} // namespace
