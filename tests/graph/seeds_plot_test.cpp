// SPDX-License-Identifier: GPL-3.0-or-later
// The seeds view: the histogram of the years of dying out against the share drawn above it,
// its text alternative, and what the drawing does with runs beyond the scale.

#include "plot_runs.h"
#include "sample_parameters.h"
#include "seeds_plot.h"

#include <QImage>

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(SeedsPlot, TheBarsAreAYearWideUpToFiftyYearsThenWider) {
    const struct {
        qint32 years;
        double width;
    } cases[] = {{5, 1}, {50, 1}, {51, 2}, {100, 2}, {101, 5}, {250, 5}, {251, 10}, {2000, 50}};
    for (const auto& [years, width] : cases)
        EXPECT_EQ(extinctionBinYears(years), width) << years << " years";
}

// A species that died out at the very end of a bar's years counts in that bar, as the share
// at the row of that time counts it; one past the period's last whole bar counts in the last.
TEST(SeedsPlot, EachTimeOfDyingOutFallsInTheBarThatEndsAtOrAfterIt) {
    core::SeedsResult result;
    result.preyDieOuts = {0.004, 5.0, 5.004};
    result.predatorDieOuts = {0.5, 99.9, 101};
    const std::vector<ExtinctionBin> bins = extinctionHistogram(result, 101);
    ASSERT_EQ(bins.size(), 21u) << "5-year bars over 101 years";
    EXPECT_EQ(bins[0].prey, 2);
    EXPECT_EQ(bins[1].prey, 1);
    EXPECT_EQ(bins[0].predators, 1);
    EXPECT_EQ(bins[19].predators, 1);
    EXPECT_EQ(bins[20].predators, 1);
    EXPECT_EQ(bins[20].from, 100);
    EXPECT_EQ(bins[20].to, 105);
}

// The sample with a lone lynx: the bars, added up year by year, are the share drawn as the
// line over them.
SeedsPlot loneLynx(int seeds, int samplesPerRow) {
    ParameterSet p = kSampleSet;
    p.Predator0 = 1;
    const core::SeedsRequest request{.parameters = modelParameters(p),
                                     .Steps = 20 * 240,
                                     .firstSeed = 1,
                                     .seeds = seeds,
                                     .samplesPerRow = samplesPerRow};
    return {p, 1, core::runSeeds(request, std::max(1u, std::thread::hardware_concurrency()))};
}

TEST(SeedsPlot, TheBarsAddUpToTheShareOfRunsThatDiedOut) {
    const SeedsPlot seeds = loneLynx(200, 240);
    const std::vector<ExtinctionBin> bins = extinctionHistogram(seeds.result, 20);
    ASSERT_EQ(bins.size(), 20u);
    ASSERT_EQ(seeds.result.rows.size(), 21u);
    int prey = 0, predators = 0;
    for (std::size_t year = 1; year <= 20; ++year) {
        prey += bins[year - 1].prey;
        predators += bins[year - 1].predators;
        EXPECT_EQ(prey / 200.0, seeds.result.rows[year].preyExtinct) << year;
        EXPECT_EQ(predators / 200.0, seeds.result.rows[year].predatorExtinct) << year;
    }
    EXPECT_GT(predators, 100) << "a lone lynx dies out more often than not";
}

TEST(SeedsPlot, TheDescriptionSaysHowOftenAndWhenEachSpeciesDiedOut) {
    SeedsPlot seeds{kSampleSet, 7, {}};
    seeds.result.seeds = 10;
    seeds.result.complete = 10;
    seeds.result.predatorDieOuts = {0.5, 0.75, 2, 3.25};
    seeds.result.rows = {
        {.t = 0, .runs = 10, .preyMedian = 35, .predatorMedian = 5},
        {.t = 20, .runs = 10, .predatorExtinct = 0.4, .preyMedian = 2.1e6, .predatorMedian = 3}};
    EXPECT_EQ(seedsDescription(seeds).toStdString(),
              "10 stochastic runs from seed 7 over 20 years, drawn over the deterministic run: "
              "the median and the band from 5 to 95 % of the runs of each species, and below, "
              "the share of the runs in which it has died out, over a histogram of the years in "
              "which it died out. Hare died out in none of the runs. Lynx died out in 40 % of "
              "the runs (4 of 10), half of these by year 0.8. In year 20.0 the median is "
              "2.1·10⁶ hare and 3 lynx.");
    // A run stopped by the event bound ends the band where it stopped.
    seeds.result.rows.back().runs = 9;
    EXPECT_EQ(bandRows(seeds.result), 1u);
    EXPECT_TRUE(seedsDescription(seeds).endsWith(
        "In year 0.0 the median is 35 hare and 5 lynx. Some runs stopped at the event bound: "
        "the band ends at year 0.0."))
        << seedsDescription(seeds).toStdString();
}

// In most runs the lynx die out and the hares multiply into the millions: the scale keeps the
// deterministic run readable, and the median that passes its top is left out there rather
// than drawn along the top edge.
TEST(SeedsPlot, RunsBeyondTheScaleAreCutAtItsTop) {
    const SeedsPlot seeds = loneLynx(100, 5);
    const PlotRun deterministic = plotRunOf(seeds.parameters);
    const double M = seedsScaleMaximum(deterministic, seeds);
    const double highest = plotScaleMaximum(deterministic.Preys, deterministic.Predators);
    EXPECT_EQ(M, 3 * highest);
    EXPECT_GT(seeds.result.rows.back().preyMedian, M);

    const PlotGeometry g = plotGeometryFor(1140, 600);
    Canvas canvas(g.GraphWidth, g.GraphHeight);
    seedsPlotDraw(canvas, g, deterministic, seeds);
    const QImage image = canvas.bitmap();
    const auto count = [&](int y, int fromX, int toX, QRgb colour) {
        int n = 0;
        for (int x = fromX; x <= toX; ++x)
            n += image.pixel(x, y) == colour ? 1 : 0;
        return n;
    };
    // The top row of the populations, right of where the median leaves the scale (within the
    // first ten years): the band's pale blue, no line of the median.
    const int right = g.XLeft + (g.XRight - g.XLeft) / 2;
    EXPECT_EQ(count(g.YTop + 1, right, g.XRight - 1, qRgb(0, 0, 255)), 0);
    EXPECT_GT(count(g.YTop + 1, right, g.XRight - 1, qRgb(204, 204, 255)), 400);
    // The lower plot shows the lynx's bars in pale red.
    EXPECT_GT(count(g.YBottom - 3, g.XLeft + 1, g.XRight, qRgb(255, 140, 140)), 5);
    EXPECT_TRUE(seedsDescription(seeds).contains("Lynx died out in "));
}

} // namespace
