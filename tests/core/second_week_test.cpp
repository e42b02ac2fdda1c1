// SPDX-License-Identifier: GPL-3.0-or-later
// The second week's models: saturating predation (Holling type II, with logistic prey the
// Rosenzweig–MacArthur model) and constant-effort harvesting. Their terms against sub-steps
// worked out by hand, the designed numbers where the added rates are 0, and the equilibrium,
// the hump of the prey's zero-growth curve and the threshold of the paradox of enrichment
// against hand-worked cases and against the accurate solution.

#include "core/equilibrium.h"
#include "core/euler_run.h"
#include "core/reference_solution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

using namespace core;

// a = 1, b = 0.5, c = 0.5, d = 0.25: numbers whose sums and products are exact in binary.
Parameters round(Formulation f) {
    return {.formulation = f,
            .N0 = 10,
            .P0 = 2,
            .K = 40,
            .a = 1,
            .b = 0.5,
            .c = 0.5,
            .d = 0.25,
            .h = 0.2,
            .qN = 0.25,
            .qP = 0.125,
            .years = 20};
}

constexpr Formulation kSaturating{.predation = Predation::Saturating};
constexpr Formulation kHarvest{.harvest = Harvest::ConstantEffort};
constexpr Formulation kSaturatingHarvest{.predation = Predation::Saturating,
                                         .harvest = Harvest::ConstantEffort};
constexpr Formulation kRosenzweigMacArthur{.growth = PreyGrowth::Logistic,
                                           .predation = Predation::Saturating};

TEST(SecondWeek, OneSubStepAsWorkedOutByHand) {
    // N = 10, P = 2, dt = 1/8. Saturation 1 + b·h·N = 2: eaten b·P/2 = 0.5 per prey, births
    // d·N/2 = 1.25 per predator. Harvest 0.25 of the prey and 0.125 of the predators a year.
    const struct {
        const char* name;
        Formulation f;
        double N, P;
    } rows[] = {
        {"saturating", kSaturating, 10 + (1 - 0.5) * 10 / 8, 2 + (1.25 - 0.5) * 2 / 8},
        {"harvest", kHarvest, 10 + (1 - 1 - 0.25) * 10 / 8, 2 + (2.5 - 0.5 - 0.125) * 2 / 8},
        {"saturating and harvest", kSaturatingHarvest, 10 + (1 - 0.5 - 0.25) * 10 / 8,
         2 + (1.25 - 0.5 - 0.125) * 2 / 8},
        {"Rosenzweig–MacArthur", kRosenzweigMacArthur, 10 + (0.75 - 0.5) * 10 / 8,
         2 + (1.25 - 0.5) * 2 / 8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Parameters p = round(row.f);
        double N = 10, P = 2;
        visitFormulation(row.f,
                         [&]<Formulation F>() { EXPECT_TRUE(plainSubstep<F>(p, N, P, 0.125)); });
        EXPECT_EQ(N, row.N);
        EXPECT_EQ(P, row.P);
        double n = 10, q = 2;
        EXPECT_FALSE(checkedSubstep(p, n, q, 0.125));
        EXPECT_EQ(n, row.N);
        EXPECT_EQ(q, row.P);
    }
}

TEST(SecondWeek, SubStepsFollowTheEquationsWrittenOut) {
    // Three sub-steps against the equations written out in extended precision.
    for (const Formulation f : {kSaturating, kSaturatingHarvest, kRosenzweigMacArthur}) {
        const Parameters p = round(f);
        long double N = 10, P = 2;
        double n = 10, q = 2;
        for (int j = 0; j < 3; ++j) {
            const long double s = 1 + 0.5L * 0.2L * N;
            const long double growth = f.growth == PreyGrowth::Logistic ? 1 - N / 40 : 1;
            const long double harvestN = f.harvest == Harvest::ConstantEffort ? 0.25L : 0;
            const long double harvestP = f.harvest == Harvest::ConstantEffort ? 0.125L : 0;
            const long double dN = (growth - 0.5L * P / s - harvestN) * N * 0.01L;
            const long double dP = (0.25L * N / s - 0.5L - harvestP) * P * 0.01L;
            N += dN;
            P += dP;
            ASSERT_FALSE(checkedSubstep(p, n, q, 0.01));
            EXPECT_NEAR(n, static_cast<double>(N), 1e-14 * n);
            EXPECT_NEAR(q, static_cast<double>(P), 1e-14 * q);
        }
    }
}

TEST(SecondWeek, NoHandlingAndNoHarvestGiveTheDesignedRunToTheBit) {
    Parameters designed{.formulation = {},
                        .N0 = 35,
                        .P0 = 5,
                        .a = 0.55,
                        .b = 0.026,
                        .c = 0.84,
                        .d = 0.028,
                        .years = 20};
    for (const PreyGrowth growth : {PreyGrowth::Exponential, PreyGrowth::Logistic}) {
        designed.formulation.growth = growth;
        designed.K = 200;
        Series t, n, q;
        ASSERT_FALSE(runEuler(designed, 4800, t, n, q));
        Parameters added = designed;
        added.formulation.predation = Predation::Saturating;
        added.formulation.harvest = Harvest::ConstantEffort;
        Series t2, n2, q2;
        ASSERT_FALSE(runEuler(added, 4800, t2, n2, q2));
        EXPECT_EQ(n, n2);
        EXPECT_EQ(q, q2);
        EXPECT_EQ(referenceSolution(designed, 4800).Preys, referenceSolution(added, 4800).Preys);
    }
}

TEST(SecondWeek, EquilibriaWhereTheHandWorkedFormulaePutThem) {
    // Harvest on both species (Volterra's principle): N* = (c + q_P)/d, P* = (a − q_N)/b.
    Parameters volterra = round(kHarvest);
    volterra.qP = 0.25;
    const auto harvested = equilibrium(volterra);
    ASSERT_TRUE(harvested);
    EXPECT_DOUBLE_EQ(harvested->N, 3);
    EXPECT_DOUBLE_EQ(harvested->P, 1.5);
    EXPECT_EQ(harvested->stability, Stability::Neutral);
    const auto unharvested = equilibrium(round({}));
    ASSERT_TRUE(unharvested);
    EXPECT_GT(harvested->N, unharvested->N);
    EXPECT_LT(harvested->P, unharvested->P);

    // Rosenzweig–MacArthur, b·h = 0.1: N* = c/(d − c·b·h) = 2.5; the threshold
    // K = 2·N* + 1/(b·h) = 15; the hump at (K − 10)/2.
    for (const double K : {12.0, 20.0}) {
        Parameters rm = round(kRosenzweigMacArthur);
        rm.K = K;
        const auto e = equilibrium(rm);
        ASSERT_TRUE(e);
        EXPECT_DOUBLE_EQ(e->N, 2.5);
        EXPECT_DOUBLE_EQ(e->P, 2 * (1 - 2.5 / K) * 1.25);
        EXPECT_DOUBLE_EQ(preyIsoclineAt(rm, e->N), e->P);
        EXPECT_EQ(e->stability, K < 15 ? Stability::Stable : Stability::Unstable);
        ASSERT_TRUE(criticalCapacity(rm));
        EXPECT_DOUBLE_EQ(*criticalCapacity(rm), 15);
        ASSERT_TRUE(preyIsoclineHump(rm));
        EXPECT_DOUBLE_EQ(*preyIsoclineHump(rm), (K - 10) / 2);
    }
    // No equilibrium where the predators cannot make up their deaths: d ≤ c·b·h.
    Parameters starving = round(kSaturating);
    starving.d = 0.05;
    EXPECT_FALSE(equilibrium(starving));
}

// Stable below the threshold, a cycle above: the swing of the accurate solution over the
// last years of a long run.
TEST(SecondWeek, TheParadoxOfEnrichmentInTheAccurateSolution) {
    const auto lateSwing = [](double K) {
        Parameters rm = round(kRosenzweigMacArthur);
        rm.K = K;
        rm.N0 = 3;
        rm.years = 400;
        const ReferenceSolution r = referenceSolution(rm, rm.years * 24);
        EXPECT_EQ(r.end, ReferenceEnd::Complete);
        const auto last = r.Preys.end() - 24 * 40;
        const auto [low, high] = std::minmax_element(last, r.Preys.end());
        return *high - *low;
    };
    EXPECT_LT(lateSwing(12), 1e-3);
    EXPECT_GT(lateSwing(20), 1);
}

} // namespace
