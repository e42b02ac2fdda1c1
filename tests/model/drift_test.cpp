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
    EXPECT_NEAR(drift.value, 5.153264708158684e-05, 1e-15);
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
    EXPECT_NEAR(drift.value, 5.153264708158684e-05, 1e-9);
}

TEST(Drift, WithoutAConservedQuantityIsTheLargestDifferenceInPerCent) {
    // Prey differ by at most 1 at a largest accurate value of 11; predators by 2 of 40.
    const ParameterSet p = withLogisticGrowth(kSampleSet, 200);
    const Drift drift = eulerDrift(p, {10, 12, 11}, {40, 30, 22}, {10, 11, 11}, {40, 32, 21});
    EXPECT_EQ(drift.kind, DriftKind::LargestDifference);
    EXPECT_DOUBLE_EQ(drift.value, 100.0 / 11);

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
