// SPDX-License-Identifier: GPL-3.0-or-later
// What Start decides before a run is animated: the fraction check, the maxima, the sprite
// budget and the visibility check.

#include "errors.h"
#include "start_check.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// These tests fix how the largest populations of a run are turned into sprite counts and when a
// run is refused for display. spriteBudget shares 500 sprites between the species, spriteTarget
// scales a population to its species' share, and showsAsSprites judges whether the starting and
// smallest populations remain visible. planSprites does this for whole series and returns maxima,
// counts and an error text that is empty when the run may go on. Fractions of a sprite are cut
// off, which decides many of the expected numbers.
struct BudgetRow {
    const char* name;
    double preyMax, predatorMax;
    qint32 prey, predator;
};

class SpriteBudget : public ::testing::TestWithParam<BudgetRow> {};

TEST_P(SpriteBudget, SharesFiveHundredSpritesByTheMaxima) {
    const BudgetRow& row = GetParam();
    const SpriteCounts counts = spriteBudget(row.preyMax, row.predatorMax);
    EXPECT_EQ(counts.prey, row.prey);
    EXPECT_EQ(counts.predator, row.predator);
}

// Up to a sum of 500 each animal gets a sprite, cut to a whole number: 300.4 and 199.6 give 300
// and 199. Above that both are scaled by 500 / sum: 812.3 and 104.9 give 442.8 and 57.2, so 442
// and 57. Rounding can leave a product just under a whole number, so 523.31 alone gives 499, and
// the counts may add up to less than 500.
INSTANTIATE_TEST_SUITE_P(
    Maxima, SpriteBudget,
    ::testing::Values(BudgetRow{"SumExactlyTheBudget", 300.4, 199.6, 300, 199},
                      BudgetRow{"ProductJustBelowFiveHundred", 523.31, 0, 499, 0},
                      BudgetRow{"SharedInProportion", 812.3, 104.9, 442, 57},
                      BudgetRow{"BelowTheBudgetOneSpriteAnAnimal", 120.7, 35.2, 120, 35},
                      BudgetRow{"PredatorsOnly", 0, 35.2, 0, 35},
                      BudgetRow{"OneSpeciesAtTheBudget", 1000, 0, 500, 0},
                      BudgetRow{"BeyondThirtyTwoBits", 1e300, 1e300, 249, 249}),
    [](const auto& row) { return std::string(row.param.name); });

// Each maximum fits a double, but their sum of 3.4e308 does not.
TEST(SpriteBudget, SumThatOverflowsRaises) {
    EXPECT_THROW(spriteBudget(1.7e308, 1.7e308), FloatingPointError);
}

TEST(SpriteBudget, VisibilityAndTargets) {
    // 442 · 35 / 812.3 is 19.04, cut to 19.
    EXPECT_EQ(spriteTarget(442, 35, 812.3), 19);
    EXPECT_EQ(spriteTarget(442, 812.3, 812.3), 442);
    // A maximum of 0 belongs to an absent species and yields 0 sprites instead of a division by
    // zero.
    EXPECT_EQ(spriteTarget(5, 1, 0), 0);
    EXPECT_TRUE(showsAsSprites(442, 35, 35, 812.3));
    // A smallest population of 0.5 would get 0.27 of a sprite, so the species would vanish from
    // view while still alive. At 0.09, in the next line, it counts as practically extinct, and
    // showing nothing is then right.
    EXPECT_FALSE(showsAsSprites(442, 35, 0.5, 812.3));
    EXPECT_TRUE(showsAsSprites(442, 35, 0.09, 812.3));
    EXPECT_FALSE(showsAsSprites(442, 0.5, 35, 812.3));
}

TEST(InitialPopulations, AFractionOfAnAnimalIsRefused) {
    // Zero means that the species is absent and is accepted, negative zero included; what is
    // refused lies strictly between 0 and 1, for either species.
    const struct {
        double prey, predator;
        bool refused;
    } rows[] = {{0.4, 5, true}, {35, 0.999, true}, {0, 5, false},   {35, 0, false},
                {1, 1, false},  {35, 5, false},    {-0.0, 1, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.prey << ", " << row.predator);
        const QString error =
            initialPopulationsError({.Prey0 = row.prey, .Predator0 = row.predator});
        EXPECT_EQ(error, row.refused ? "Initial number of animals must be >= 1 for proper "
                                       "graphical simulation"
                                     : "");
    }
}

// Series of a run, as RunModel leaves them: sample 0 is the initial value.
struct PlanRow {
    const char* name;
    double prey0, predator0;
    TSimulationValues preys, predators;
    double preyMax, predatorMax;
    qint32 preyCount, predatorCount;
    bool refused;
};

class SpritePlanOfARun : public ::testing::TestWithParam<PlanRow> {};

TEST_P(SpritePlanOfARun, MaximaCountsAndVerdict) {
    const PlanRow& row = GetParam();
    const ParameterSet parameters{.Prey0 = row.prey0, .Predator0 = row.predator0};
    const SpritePlan plan = planSprites(parameters, row.preys, row.predators);
    // The maxima are compared exactly because they are values picked from the series, sample 0
    // included: predators of 5, 3, 2 have the maximum 5.
    EXPECT_EQ(plan.PreyMax, row.preyMax);
    EXPECT_EQ(plan.PredatorMax, row.predatorMax);
    EXPECT_EQ(plan.counts.prey, row.preyCount);
    EXPECT_EQ(plan.counts.predator, row.predatorCount);
    EXPECT_EQ(plan.error, row.refused ? "To many animals for proper graphical simulation" : "");
}

// GoogleTest builds test names from these row names, so they must be unique and without spaces. In
// PredatorSmallestShowsAsNoSprite, 40 and 5000 share the budget as 3 and 496, and the smallest
// predator population gets 496 · 5 / 5000 = 0.496 sprites, hence none. In
// InitialPopulationTooSmallAShare, one prey animal out of a million likewise gets none.
INSTANTIATE_TEST_SUITE_P(
    Runs, SpritePlanOfARun,
    ::testing::Values(
        PlanRow{
            "WorkedExample", 35, 5, {35, 812.3, 40}, {5, 104.9, 6}, 812.3, 104.9, 442, 57, false},
        PlanRow{"PreySmallestShowsAsNoSprite",
                35,
                5,
                {35, 812.3, 0.5},
                {5, 104.9, 6},
                812.3,
                104.9,
                442,
                57,
                true},
        PlanRow{"PredatorSmallestShowsAsNoSprite",
                35,
                5,
                {35, 40, 36},
                {5, 5000, 5},
                40,
                5000,
                3,
                496,
                true},
        PlanRow{"ASpeciesAllButExtinctPasses",
                35,
                5,
                {35, 812.3, 0.09},
                {5, 104.9, 6},
                812.3,
                104.9,
                442,
                57,
                false},
        PlanRow{
            "AbsentPredatorsHaveNoMaximum", 35, 0, {35, 70, 50}, {0, 0, 0}, 70, 0, 70, 0, false},
        PlanRow{"AbsentPreyHaveNoMaximum", 0, 5, {0, 0, 0}, {5, 3, 2}, 0, 5, 0, 5, false},
        PlanRow{
            "InitialPopulationTooSmallAShare", 1, 5, {1, 1e6, 1}, {5, 5, 5}, 1e6, 5, 499, 0, true}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
