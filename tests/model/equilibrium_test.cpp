// SPDX-License-Identifier: GPL-3.0-or-later
// The landmarks of the phase plane: the equilibrium of each formulation and the two lines of
// zero growth, against values worked out by hand.

#include "equilibrium.h"
#include "sample_parameters.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace {

// Round rates: N* = c/d = 0.8/0.01 = 80 and P* = a/b = 0.5/0.02 = 25.
ParameterSet roundRates() {
    ParameterSet p = kSampleSet;
    p.PreyGrowthRate = 0.5;
    p.PredationRate = 0.02;
    p.PredatorDeathRate = 0.8;
    p.PredatorGrowthRate = 0.01;
    return p;
}

// ε = 0.25: the gain ε·b = 0.005, so N* = 0.8/0.005 = 160.
ParameterSet alternate(ParameterSet p, double efficiency) {
    p.AlternateFormulae = true;
    p.PredationEfficiency = efficiency;
    p.PredatorGrowthRate = 0;
    return p;
}

ParameterSet withDeathRate(ParameterSet p, double c) {
    p.PredatorDeathRate = c;
    return p;
}

using Kind = Equilibrium::Kind;

struct EquilibriumCase {
    const char* name;
    ParameterSet parameters;
    std::optional<Equilibrium> expected;
};

void PrintTo(const EquilibriumCase& c, std::ostream* os) {
    *os << c.name;
}

class Equilibria : public ::testing::TestWithParam<EquilibriumCase> {};

TEST_P(Equilibria, LieWhereTheFormulaePutThem) {
    const EquilibriumCase& c = GetParam();
    const std::optional<Equilibrium> e = equilibrium(c.parameters);
    ASSERT_EQ(e.has_value(), c.expected.has_value());
    if (!e)
        return;
    EXPECT_EQ(e->kind, c.expected->kind);
    EXPECT_DOUBLE_EQ(e->N, c.expected->N);
    EXPECT_DOUBLE_EQ(e->P, c.expected->P);

    // Where both species persist, the point lies on both lines of zero growth.
    if (e->kind == Kind::Coexistence) {
        for (const PhaseLine& line : {preyIsocline(c.parameters), predatorIsocline(c.parameters)})
            EXPECT_NEAR(line.n * e->N + line.p * e->P, line.value, 1e-12 * line.value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formulations, Equilibria,
    ::testing::Values(
        EquilibriumCase{"Classical", roundRates(), Equilibrium{Kind::Coexistence, 80, 25}},
        // 0.84 / 0.028 = 30 and 0.55 / 0.026 = 21.153846...
        EquilibriumCase{"Sample", kSampleSet,
                        Equilibrium{Kind::Coexistence, 30, 21.153846153846153}},
        EquilibriumCase{"Alternate", alternate(roundRates(), 0.25),
                        Equilibrium{Kind::Coexistence, 160, 25}},
        // N* = c/(ε·b) = 0.84 / (0.5 · 0.026) = 0.84 / 0.013 = 64.615384...
        EquilibriumCase{"SampleAlternate", alternate(kSampleSet, 0.5),
                        Equilibrium{Kind::Coexistence, 64.61538461538461, 21.153846153846153}},
        // P* = (a/b)(1 − N*/K) = 25 · (1 − 80/200) = 15.
        EquilibriumCase{"Logistic", withLogisticGrowth(roundRates(), 200),
                        Equilibrium{Kind::Coexistence, 80, 15}},
        // 25 · (1 − 160/400) = 15.
        EquilibriumCase{"LogisticAlternate", withLogisticGrowth(alternate(roundRates(), 0.25), 400),
                        Equilibrium{Kind::Coexistence, 160, 15}},
        // N* = K: the predators just cannot hold on; N* > K: they die out all the more.
        EquilibriumCase{"LogisticAtCapacity", withLogisticGrowth(roundRates(), 80),
                        Equilibrium{Kind::PreyOnly, 80, 0}},
        EquilibriumCase{"LogisticBelowNeed", withLogisticGrowth(roundRates(), 50),
                        Equilibrium{Kind::PreyOnly, 50, 0}},
        EquilibriumCase{"LogisticAlternateBelowNeed",
                        withLogisticGrowth(alternate(roundRates(), 0.25), 100),
                        Equilibrium{Kind::PreyOnly, 100, 0}},
        // Predators that die at once: no point where they persist.
        EquilibriumCase{"InfiniteDeathRate",
                        withDeathRate(roundRates(), std::numeric_limits<double>::infinity()),
                        std::nullopt},
        EquilibriumCase{
            "LogisticInfiniteDeathRate",
            withLogisticGrowth(withDeathRate(roundRates(), std::numeric_limits<double>::infinity()),
                               200),
            Equilibrium{Kind::PreyOnly, 200, 0}}),
    [](const auto& row) { return std::string(row.param.name); });

// The lines as n·N + p·P = value, checked at points worked out by hand.
TEST(Isoclines, ArePreyAndPredatorZeroGrowthLines) {
    const auto on = [](const PhaseLine& line, double N, double P) {
        return std::abs(line.n * N + line.p * P - line.value) <= 1e-12;
    };
    // Classical: P = a/b = 25 whatever N; N = c/d = 80 whatever P.
    const PhaseLine prey = preyIsocline(roundRates());
    EXPECT_TRUE(on(prey, 0, 25) && on(prey, 1000, 25));
    EXPECT_FALSE(on(prey, 0, 26));
    const PhaseLine predator = predatorIsocline(roundRates());
    EXPECT_TRUE(on(predator, 80, 0) && on(predator, 80, 1000));
    EXPECT_FALSE(on(predator, 81, 0));
    // Logistic: from (0, a/b) = (0, 25) down to (K, 0) = (200, 0), through (100, 12.5).
    const PhaseLine logistic = preyIsocline(withLogisticGrowth(roundRates(), 200));
    EXPECT_TRUE(on(logistic, 0, 25) && on(logistic, 200, 0) && on(logistic, 100, 12.5));
    EXPECT_FALSE(on(logistic, 100, 25));
    // Alternate: N = c/(ε·b) = 160.
    EXPECT_TRUE(on(predatorIsocline(alternate(roundRates(), 0.25)), 160, 7));
}

} // namespace
