// SPDX-License-Identifier: GPL-3.0-or-later
// Many seeds of the stochastic run: the share of runs in which a species has died out against
// the chance worked out by hand, the same rows on any number of threads.

#include "core/many_seeds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace core;

// Predators alone, each dying at rate c: a lone one is gone by time t with chance
// 1 − e^(−c·t), two with chance (1 − e^(−c·t))².
TEST(ManySeeds, ThePredatorsDieOutAsOftenAsChanceSays) {
    for (const double P0 : {1.0, 2.0}) {
        SCOPED_TRACE(P0);
        const SeedsRequest request{
            .parameters = {.formulation = {}, .P0 = P0, .c = 0.84, .years = 5},
            .Steps = 5 * 240,
            .firstSeed = 1,
            .seeds = 2000,
            .samplesPerRow = 240};
        const SeedsResult result = runSeeds(request, 4);
        EXPECT_EQ(result.complete, 2000);
        ASSERT_EQ(result.rows.size(), 6u);
        for (const SeedsRow& row : result.rows) {
            const double alone = 1 - std::exp(-0.84 * row.t);
            const double expected = std::pow(alone, P0);
            EXPECT_NEAR(row.predatorExtinct, expected, 0.04) << "year " << row.t;
            EXPECT_EQ(row.preyExtinct, 0) << "there were no prey to die out";
            EXPECT_EQ(row.runs, 2000);
        }
        EXPECT_EQ(result.rows.front().predatorExtinct, 0);
    }
}

TEST(ManySeeds, TheRowsAreTheSameOnAnyNumberOfThreads) {
    const SeedsRequest request{.parameters = {.formulation = {},
                                              .N0 = 35,
                                              .P0 = 1,
                                              .a = 0.55,
                                              .b = 0.026,
                                              .c = 0.84,
                                              .d = 0.028,
                                              .years = 20},
                               .Steps = 20 * 240,
                               .firstSeed = 7,
                               .seeds = 60,
                               .samplesPerRow = 240};
    const SeedsResult one = runSeeds(request, 1);
    const SeedsResult many = runSeeds(request, 5);
    ASSERT_EQ(one.rows.size(), many.rows.size());
    for (std::size_t i = 0; i < one.rows.size(); ++i) {
        EXPECT_EQ(one.rows[i].predatorExtinct, many.rows[i].predatorExtinct);
        EXPECT_EQ(one.rows[i].preyMedian, many.rows[i].preyMedian);
        EXPECT_EQ(one.rows[i].predator95, many.rows[i].predator95);
    }
    EXPECT_GT(one.rows.back().predatorExtinct, 0) << "a lone lynx dies out in some seeds";
    EXPECT_LE(one.rows.front().prey5, one.rows.front().preyMedian);
}

} // namespace
