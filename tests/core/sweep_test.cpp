// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter sweep: each point the single run at its value, bit for bit, on any number of
// threads; the paradox of enrichment as one line below the threshold and two above; a sweep
// stopped half-way leaving no thread behind.

#include "core/euler_run.h"
#include "core/sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace core;

// Rosenzweig–MacArthur with b·h = 0.01: N* = c/(d − c·b·h) = 33.3 and the threshold
// K = 2·N* + 1/(b·h) = 166.7.
SweepRequest enrichment(int values, std::int32_t years) {
    Parameters p{
        .formulation = {.growth = PreyGrowth::Logistic, .predation = Predation::Saturating},
        .N0 = 35,
        .P0 = 5,
        .a = 1,
        .b = 0.02,
        .c = 0.5,
        .d = 0.02,
        .h = 0.5,
        .years = years};
    return {.base = p,
            .parameter = SweptParameter::CarryingCapacity,
            .from = 100,
            .to = 250,
            .values = values,
            .Steps = years * 24,
            .transient = years * 0.75};
}

TEST(Sweep, EachPointIsTheSingleRunAtItsValueOnAnyNumberOfThreads) {
    const SweepRequest request = enrichment(7, 40);
    const std::vector<SweepPoint> one = runSweep(request, 1);
    ASSERT_EQ(one.size(), 7u);
    for (const unsigned threads : {2u, 3u, 8u}) {
        const std::vector<SweepPoint> many = runSweep(request, threads);
        ASSERT_EQ(many.size(), one.size());
        for (std::size_t i = 0; i < one.size(); ++i) {
            EXPECT_EQ(many[i].preyLow, one[i].preyLow);
            EXPECT_EQ(many[i].preyHigh, one[i].preyHigh);
            EXPECT_EQ(many[i].predatorLow, one[i].predatorLow);
            EXPECT_EQ(many[i].predatorHigh, one[i].predatorHigh);
        }
    }
    for (std::size_t i = 0; i < one.size(); ++i) {
        Parameters p = request.base;
        p.K = 100 + 25.0 * static_cast<double>(i);
        EXPECT_EQ(one[i].value, p.K);
        Series t, n, q;
        ASSERT_FALSE(runEuler(p, request.Steps, t, n, q));
        const auto first =
            std::find_if(t.begin(), t.end(), [&](double x) { return x >= request.transient; }) -
            t.begin();
        EXPECT_EQ(one[i].preyHigh, *std::max_element(n.begin() + first, n.end()));
        EXPECT_EQ(one[i].predatorLow, *std::min_element(q.begin() + first, q.end()));
    }
}

TEST(Sweep, TheParadoxOfEnrichmentIsOneLineBelowTheThresholdAndTwoAbove) {
    const std::vector<SweepPoint> points = runSweep(enrichment(16, 400), 2);
    ASSERT_EQ(points.size(), 16u);
    for (const SweepPoint& point : points) {
        SCOPED_TRACE(point.value);
        ASSERT_TRUE(point.equilibrium);
        const double swing = point.preyHigh - point.preyLow;
        // Within a step of 10 of the threshold the Euler run's own drift may tip it.
        if (point.value < 166.7 - 10) {
            EXPECT_LT(swing, 1) << "settles";
            EXPECT_EQ(point.equilibrium->stability, Stability::Stable);
            EXPECT_FALSE(point.period);
        } else if (point.value > 166.7 + 10) {
            EXPECT_GT(swing, 20) << "cycles";
            EXPECT_EQ(point.equilibrium->stability, Stability::Unstable);
            ASSERT_TRUE(point.period);
            EXPECT_GT(*point.period, 5);
            EXPECT_LT(*point.period, 30);
        }
    }
}

TEST(Sweep, StoppedItReturnsThePointsDoneAndLeavesNoThreadRunning) {
    int calls = 0;
    const std::vector<SweepPoint> points =
        runSweep(enrichment(200, 200), 2, [&](int) { return ++calls < 2; });
    EXPECT_GE(calls, 2);
    EXPECT_LT(points.size(), 200u);
    for (std::size_t i = 1; i < points.size(); ++i)
        EXPECT_LT(points[i - 1].value, points[i].value);
}

} // namespace
