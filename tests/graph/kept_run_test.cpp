// SPDX-License-Identifier: GPL-3.0-or-later
// A kept run: a long one held in a few bytes a sample and drawn as the run itself would be,
// every other one held as it is.

#include "kept_run.h"
#include "kept_runs.h"
#include "phase_plot.h"
#include "plot_runs.h"
#include "sample_parameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace {

ParameterSet over(qint32 years) {
    ParameterSet p = kSampleSet;
    p.Years = years;
    return p;
}

// The lowest and highest point of each pixel column of a curve.
std::map<int, std::pair<int, int>> columnExtents(const std::vector<QPoint>& points) {
    std::map<int, std::pair<int, int>> extents;
    for (const QPoint& p : points) {
        auto [it, fresh] = extents.try_emplace(p.x(), p.y(), p.y());
        it->second.first = std::min(it->second.first, p.y());
        it->second.second = std::max(it->second.second, p.y());
    }
    return extents;
}

// Whether every pixel of `a` is within a pixel of one of `b`.
bool near(const std::vector<QPoint>& a, const std::vector<QPoint>& b) {
    std::set<std::pair<int, int>> pixels;
    for (const QPoint& p : b)
        pixels.emplace(p.x(), p.y());
    for (const QPoint& p : a) {
        bool found = false;
        for (int dx = -1; dx <= 1 && !found; ++dx)
            for (int dy = -1; dy <= 1 && !found; ++dy)
                found = pixels.count({p.x() + dx, p.y() + dy}) > 0;
        if (!found)
            return false;
    }
    return true;
}

TEST(KeptRun, CenturiesAreHeldInAFewBytesASampleAndDrawnWithinAPixelOfTheRun) {
    const auto run = std::make_shared<const PlotRun>(plotRunOf(over(2000)));
    const KeptRun kept(run);
    ASSERT_EQ(kept.exact(), nullptr);
    const std::size_t samples = run->Times.size();
    EXPECT_LT(kept.bytes(), 2.5 * static_cast<double>(samples)); // 24 bytes a sample as it is
    // The scales take the run's own extremes, to the bit.
    EXPECT_EQ(kept.scaleMaximum(), plotScaleMaximum(run->Preys, run->Predators));
    EXPECT_EQ(kept.extent().highN, SeriesMax(run->Preys));
    EXPECT_EQ(kept.extent().lowP, SeriesMin(run->Predators));

    for (const auto& [width, height] : {std::pair{1140, 600}, std::pair{3420, 1800}}) {
        const PlotGeometry g = plotGeometryFor(width, height);
        const double M = kept.scaleMaximum();
        // Over its own period and over a current run's shorter one.
        for (const qint32 years : {2000, 20}) {
            for (const bool predators : {false, true}) {
                const auto exact = columnExtents(
                    runCurvePoints(g, *run, predators ? run->Predators : run->Preys, years, M));
                const auto compact = columnExtents(kept.curvePoints(g, predators, years, M));
                ASSERT_EQ(compact.size(), exact.size()) << years;
                for (const auto& [x, extent] : exact) {
                    const auto& other = compact.at(x);
                    EXPECT_LE(std::abs(other.first - extent.first), 1) << x;
                    EXPECT_LE(std::abs(other.second - extent.second), 1) << x;
                }
            }
        }
        const PhaseScale scale = phaseScale(*run, {});
        const std::vector<QPoint> exact = orbitPixels(g, scale, *run).toVector();
        const std::vector<QPoint> compact = kept.orbitPixels(g, scale).toVector();
        EXPECT_TRUE(near(compact, exact));
        EXPECT_TRUE(near(exact, compact));
    }
}

// Counts its steps hold exactly (whole numbers, the largest 65535): the compact run is drawn
// as the run itself, pixel for pixel, wherever its parts are read from.
TEST(KeptRun, CenturiesOfCountsItsStepsHoldAreDrawnAsTheRunItself) {
    PlotRun whole = plotRunOf(over(2000));
    for (TSimulationValues* values : {&whole.Preys, &whole.Predators}) {
        for (double& v : *values)
            v = std::min(std::round(v * 300), 65535.0);
        (*values)[1] = 65535;
    }
    const auto run = std::make_shared<const PlotRun>(std::move(whole));
    const KeptRun kept(run);
    ASSERT_EQ(kept.exact(), nullptr);
    const PlotGeometry g = plotGeometryFor(1140, 600);
    const PhaseScale scale = phaseScale(*run, {});
    EXPECT_EQ(kept.orbitPixels(g, scale), orbitPixels(g, scale, *run));
    EXPECT_EQ(kept.curvePoints(g, true, 2000, 70000),
              runCurvePoints(g, *run, run->Predators, 2000, 70000));
}

// A short run, and a long one that is not evenly timed or holds a count that cannot be held
// compactly, stay as they are and are drawn as the run itself.
TEST(KeptRun, EveryOtherRunIsKeptAsItIs) {
    PlotRun negative = plotRunOf(over(400));
    negative.Predators[7] = -1;
    PlotRun unknown = plotRunOf(over(400));
    unknown.Preys[9] = std::nan("");
    PlotRun uneven = plotRunOf(over(400));
    uneven.Times[5] = std::nextafter(uneven.Times[5], 0.0);
    PlotRun cut = plotRunOf(over(400));
    cut.Times.resize(1000);
    cut.Preys.resize(1000);
    cut.Predators.resize(1000);
    const PlotGeometry g = plotGeometryFor(1140, 600);
    for (PlotRun& r : {std::ref(negative), std::ref(unknown), std::ref(uneven), std::ref(cut)}) {
        const auto run = std::make_shared<const PlotRun>(std::move(r));
        const KeptRun kept(run);
        EXPECT_EQ(kept.exact(), run.get());
    }
    const auto shortRun = std::make_shared<const PlotRun>(plotRunOf(over(200)));
    const KeptRun kept(shortRun);
    EXPECT_EQ(kept.exact(), shortRun.get());
    EXPECT_EQ(kept.curvePoints(g, false, 200, 90),
              runCurvePoints(g, *shortRun, shortRun->Preys, 200, 90));
}

} // namespace
