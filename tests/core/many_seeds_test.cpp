// SPDX-License-Identifier: GPL-3.0-or-later
// Many seeds of the stochastic run: the share of runs in which a species has died out against
// the chance worked out by hand and by the master equation, the same rows on any number of
// threads, runs stopped early, and Cancel.

#include "core/many_seeds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <thread>
#include <vector>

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

// Prey alone with logistic growth are born at a·n and die of crowding at (a/K)·n², and die out
// by chance. The chance that none is left by time t is p₀(t) of the master equation
//   dpₙ/dt = a·(n − 1)·pₙ₋₁ + (a/K)·(n + 1)²·pₙ₊₁ − (a·n + (a/K)·n²)·pₙ,
// integrated here by Runge–Kutta on the counts 0 to 60 (more are out of reach from K = 2).
std::vector<double> preyGoneByYear(double a, double K, int N0, int years) {
    constexpr int kMost = 60;
    constexpr int kStepsPerYear = 2000;
    std::vector<double> p(kMost + 1, 0.0);
    p[static_cast<std::size_t>(N0)] = 1;
    const auto change = [&](const std::vector<double>& q) {
        std::vector<double> dq(q.size(), 0.0);
        for (int n = 0; n <= kMost; ++n) {
            const auto at = [&](int m) {
                return m >= 0 && m <= kMost ? q[static_cast<std::size_t>(m)] : 0.0;
            };
            const double birth = a * n, death = a / K * n * n;
            double in = (n + 1 <= kMost ? a / K * (n + 1) * (n + 1) * at(n + 1) : 0.0);
            in += n >= 1 ? a * (n - 1) * at(n - 1) : 0.0;
            dq[static_cast<std::size_t>(n)] =
                in - (n < kMost ? birth : 0.0) * at(n) - death * at(n);
        }
        return dq;
    };
    const auto plus = [](std::vector<double> x, const std::vector<double>& y, double f) {
        for (std::size_t i = 0; i < x.size(); ++i)
            x[i] += f * y[i];
        return x;
    };
    std::vector<double> gone{0.0};
    const double h = 1.0 / kStepsPerYear;
    for (int year = 1; year <= years; ++year) {
        for (int s = 0; s < kStepsPerYear; ++s) {
            const auto k1 = change(p);
            const auto k2 = change(plus(p, k1, h / 2));
            const auto k3 = change(plus(p, k2, h / 2));
            const auto k4 = change(plus(p, k3, h));
            for (std::size_t i = 0; i < p.size(); ++i)
                p[i] += h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
        }
        gone.push_back(p[0]);
    }
    return gone;
}

TEST(ManySeeds, ThePreyDieOutByCrowdingAsTheMasterEquationSays) {
    const std::vector<double> expected = preyGoneByYear(1, 2, 2, 6);
    const SeedsRequest request{.parameters = {.formulation = {.growth = PreyGrowth::Logistic},
                                              .N0 = 2,
                                              .K = 2,
                                              .a = 1,
                                              .years = 6},
                               .Steps = 6 * 240,
                               .firstSeed = 11,
                               .seeds = 4000,
                               .samplesPerRow = 240};
    const SeedsResult result = runSeeds(request, 8);
    ASSERT_EQ(result.rows.size(), 7u);
    EXPECT_GT(expected.back(), 0.2) << "a case where dying out is common";
    for (std::size_t year = 0; year < result.rows.size(); ++year) {
        // Four standard deviations of a share of 4000 runs.
        const double spread = 4 * std::sqrt(expected[year] * (1 - expected[year]) / 4000);
        EXPECT_NEAR(result.rows[year].preyExtinct, expected[year], spread + 1e-9)
            << "year " << year;
    }
    // The times of dying out say the same: as many up to each year as the share counts.
    ASSERT_TRUE(std::is_sorted(result.preyDieOuts.begin(), result.preyDieOuts.end()));
    EXPECT_TRUE(result.predatorDieOuts.empty());
    for (const SeedsRow& row : result.rows) {
        const auto upTo =
            std::upper_bound(result.preyDieOuts.begin(), result.preyDieOuts.end(), row.t + 1e-9);
        EXPECT_EQ(static_cast<double>(upTo - result.preyDieOuts.begin()) / 4000, row.preyExtinct);
    }
}

// Predators that die at once leave prey that multiply until the event bound stops every run
// in the third year: they have died out for the rest of the period all the same.
TEST(ManySeeds, ARunStoppedEarlyStillCountsWhereItHadDiedOut) {
    const SeedsRequest request{
        .parameters = {.formulation = {}, .N0 = 100, .P0 = 1, .a = 1, .c = 50, .years = 10},
        .Steps = 10 * 240,
        .firstSeed = 1,
        .seeds = 50,
        .samplesPerRow = 240,
        .maxEvents = 2000};
    const SeedsResult result = runSeeds(request, 3);
    EXPECT_EQ(result.complete, 0);
    EXPECT_EQ(result.failed, 0);
    ASSERT_EQ(result.rows.size(), 11u);
    EXPECT_EQ(result.rows.back().runs, 0) << "no run reached the end";
    EXPECT_EQ(result.rows[1].runs, 50);
    for (std::size_t year = 1; year < result.rows.size(); ++year) {
        EXPECT_EQ(result.rows[year].predatorExtinct, 1) << "year " << year;
        EXPECT_EQ(result.rows[year].preyExtinct, 0) << "year " << year;
    }
    EXPECT_EQ(result.predatorDieOuts.size(), 50u);
}

std::ptrdiff_t threadsOfThisProcess() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                         std::filesystem::directory_iterator{});
}

// A thousand seeds with a lone lynx: in most runs the hares multiply into the millions, runs
// of seconds in all. Cancel at the first report stops them, and no thread runs on.
TEST(ManySeeds, CancelLeavesNothingRunning) {
    const SeedsRequest request{.parameters = {.formulation = {},
                                              .N0 = 35,
                                              .P0 = 1,
                                              .a = 0.55,
                                              .b = 0.026,
                                              .c = 0.84,
                                              .d = 0.028,
                                              .years = 20},
                               .Steps = 20 * 240,
                               .firstSeed = 1,
                               .seeds = 1000,
                               .samplesPerRow = 240};
    const std::ptrdiff_t before = threadsOfThisProcess();
    int reports = 0, reportedDone = -1;
    std::thread::id reportedOn;
    const SeedsResult result = runSeeds(request, 6, [&](int done) {
        ++reports;
        reportedDone = done;
        reportedOn = std::this_thread::get_id();
        return false;
    });
    EXPECT_EQ(threadsOfThisProcess(), before);
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_EQ(reports, 1);
    EXPECT_LT(reportedDone, 1000);
    EXPECT_EQ(reportedOn, std::this_thread::get_id());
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
    EXPECT_EQ(one.predatorDieOuts, many.predatorDieOuts);
    for (std::size_t i = 0; i < one.rows.size(); ++i) {
        EXPECT_EQ(one.rows[i].predatorExtinct, many.rows[i].predatorExtinct);
        EXPECT_EQ(one.rows[i].preyMedian, many.rows[i].preyMedian);
        EXPECT_EQ(one.rows[i].predator95, many.rows[i].predator95);
    }
    EXPECT_GT(one.rows.back().predatorExtinct, 0) << "a lone lynx dies out in some seeds";
    EXPECT_LE(one.rows.front().prey5, one.rows.front().preyMedian);
}

} // namespace
