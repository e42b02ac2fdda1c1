// SPDX-License-Identifier: GPL-3.0-or-later
// Kept runs: the reference curves under a new run in both views, on one scale, with legend
// entries that say what differs.

#include "canvas.h"
#include "curve_columns.h"
#include "kept_runs.h"
#include "phase_plot.h"
#include "plot_runs.h"
#include "sample_parameters.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

using Kind = Canvas::Kind;

const PlotGeometry g = plotGeometryFor(1140, 600);

ParameterSet withPreyGrowth(ParameterSet p, double a) {
    p.PreyGrowthRate = a;
    return p;
}

std::vector<Canvas::Op> polylines(const Canvas& canvas) {
    std::vector<Canvas::Op> ops;
    for (const Canvas::Op& op : canvas.operations())
        if (op.kind == Kind::Polyline && op.points.size() > 100)
            ops.push_back(op);
    return ops;
}

TEST(KeptRuns, KeepThreeAtMostTheOldestGivingWay) {
    KeptRuns kept;
    for (double prey : {10, 20, 30, 40}) {
        ParameterSet p = kSampleSet;
        p.Prey0 = prey;
        kept.keep(std::make_shared<const PlotRun>(PlotRun{p, 0, {0}, {prey}, {5}}));
    }
    ASSERT_EQ(kept.runs().size(), kMaxKeptRuns);
    EXPECT_EQ(kept.runs()[0].parameters().Prey0, 20);
    EXPECT_EQ(kept.runs()[2].parameters().Prey0, 40);
    kept.clear();
    EXPECT_TRUE(kept.runs().empty());
}

TEST(KeptRuns, WithNoneKeptTheTimePlotIsTheDesignedOne) {
    const PlotRun run = plotRunOf(kSampleSet);
    Canvas over(1140, 600), designed(1140, 600);
    graphDrawOver(over, g, run, {});
    graphDraw(designed, g, "hare", "lynx", run.Steps, 20, run.Times, run.Preys, run.Predators);
    EXPECT_EQ(over.bitmap(), designed.bitmap());
}

// A run with faster prey growth, kept, under the sample: paler, dashed and drawn first, on a
// scale that reaches its higher peaks.
TEST(KeptRuns, AKeptRunIsDrawnUnderTheNewOneOnAScaleThatCoversBoth) {
    const SharedRun kept =
        std::make_shared<const PlotRun>(plotRunOf(withPreyGrowth(kSampleSet, 0.7)));
    const PlotRun current = plotRunOf(kSampleSet);
    const double M = std::max(SeriesMax(kept->Preys), SeriesMax(kept->Predators));
    ASSERT_GT(M, SeriesMax(current.Preys));
    Canvas canvas(1140, 600);
    graphDrawOver(canvas, g, current, std::vector<KeptRun>{kept});

    const std::vector<Canvas::Op> curves = polylines(canvas);
    ASSERT_EQ(curves.size(), 4u);
    for (int k : {0, 1}) {
        EXPECT_EQ(curves[k].pen.style, Canvas::PenStyle::Dash);
        EXPECT_EQ(curves[k].pen.color, paler(k == 0 ? clBlue : clRed));
        EXPECT_EQ(curves[k + 2].pen.style, Canvas::PenStyle::Solid);
        EXPECT_EQ(curves[k + 2].pen.color, k == 0 ? clBlue : clRed);
    }
    // The new prey curve starts at 35 on the common scale, not at its own.
    const int start = 560 - static_cast<int>(std::nearbyint(500 * (35 / M)));
    EXPECT_EQ(curves[2].points.front(), QPoint(70, start));
    // The kept peak reaches the top of the scale.
    int keptTop = 600;
    for (const QPoint p : curves[0].points)
        keptTop = std::min(keptTop, p.y());
    EXPECT_EQ(keptTop, 60);

    // On the bitmap the new curve lies over the kept one where both pass.
    const QImage image = canvas.bitmap();
    EXPECT_EQ(image.pixel(70, start) | 0xFF000000, qRgb(0, 0, 255));
    const QRgb under = image.pixel(curves[0].points[40].x(), curves[0].points[40].y());
    EXPECT_EQ(qBlue(under), 255);
    EXPECT_GT(qRed(under), 60) << "paler than the new curve";

    // The legend entry names the rate that differs, at the top right.
    bool entry = false;
    for (const Canvas::Op& op : canvas.operations())
        if (op.kind == Kind::Text && op.text == u"a=0.7")
            entry = op.points[0].y() == 3 && op.points[0].x() + canvas.textWidth(op.text) == 1132;
    EXPECT_TRUE(entry);
}

TEST(KeptRuns, AKeptOrbitIsDrawnUnderTheNewOneInThePhasePlane) {
    const SharedRun kept =
        std::make_shared<const PlotRun>(plotRunOf(withPreyGrowth(kSampleSet, 0.7)));
    const PlotRun current = plotRunOf(kSampleSet);
    Canvas canvas(1140, 600);
    phasePlaneDraw(canvas, g, current, std::vector<KeptRun>{kept});
    const std::vector<Canvas::Op> orbits = polylines(canvas);
    ASSERT_EQ(orbits.size(), 2u);
    EXPECT_EQ(orbits[0].pen.color, paler(clPurple));
    EXPECT_EQ(orbits[0].pen.style, Canvas::PenStyle::Dash);
    EXPECT_EQ(orbits[1].pen.color, clPurple);
    // The scale covers the kept orbit: the new one starts at (35, 5) on it.
    const double maxN = SeriesMax(kept->Preys);
    const double maxP = SeriesMax(kept->Predators);
    EXPECT_EQ(orbits[1].points.front(),
              QPoint(70 + static_cast<int>(std::nearbyint(1030 * (35 / maxN))),
                     560 - static_cast<int>(std::nearbyint(500 * (5 / maxP)))));
}

struct LabelCase {
    const char* name;
    ParameterSet kept;
    const char* label;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.name;
}

class KeptRunLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(KeptRunLabels, SayWhatDiffersFromTheCurrentRun) {
    EXPECT_EQ(keptRunLabel(GetParam().kept, kSampleSet), QString::fromUtf8(GetParam().label));
}

ParameterSet changed(std::function<void(ParameterSet&)> change, ParameterSet p = kSampleSet) {
    change(p);
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Differences, KeptRunLabels,
    ::testing::Values(
        LabelCase{"OneRate", withPreyGrowth(kSampleSet, 0.6), "a=0.6"},
        LabelCase{"InitialPopulations", changed([](ParameterSet& p) {
                      p.Prey0 = 40;
                      p.Predator0 = 8;
                  }),
                  "N₀=40  P₀=8"},
        LabelCase{"Period", changed([](ParameterSet& p) { p.Years = 50; }), "50 years"},
        LabelCase{"LogisticGrowth", withLogisticGrowth(kSampleSet, 200), "logistic growth, K=200"},
        LabelCase{"Names", changed([](ParameterSet& p) { p.PredatorName = "fox"; }),
                  "fox and hare"},
        LabelCase{"FourSettings", changed([](ParameterSet& p) {
                      p.PreyGrowthRate = 0.6;
                      p.PredationRate = 0.03;
                      p.PredatorDeathRate = 0.9;
                      p.PredatorGrowthRate = 0.03;
                  }),
                  "a=0.6  b=0.03  c=0.9  d=0.03"},
        LabelCase{"Nothing", kSampleSet, "a=0.55  b=0.026  c=0.84  d=0.028"},
        LabelCase{"OtherFormulae", withAlternateFormulae(kSampleSet),
                  "α=0.55  β=0.026  γ=0.84  ε=1.07692307692308"},
        LabelCase{"HandlingTime", withSaturatingPredation(kSampleSet, 0.2), "h=0.2"},
        LabelCase{"Harvest", withHarvesting(kSampleSet, 0.1, 0.3), "qN=0.1  qP=0.3"},
        LabelCase{"HandlingTimeAndNamesAndPeriod", changed([](ParameterSet& p) {
                      p = withSaturatingPredation(p, 0.5);
                      p.Years = 40;
                  }),
                  "h=0.5  40 years"}),
    [](const auto& row) { return std::string(row.param.name); });

// A kept run of a few years is dashed; one of centuries, cycle upon cycle, would lay its dashes
// over one another: it is drawn solid in its dense colour, paler for each later run, in both
// views and in its legend.
struct DenseCase {
    const char* name;
    qint32 years;
    PlotView view;
    bool dense;
};

class KeptDensity : public ::testing::TestWithParam<DenseCase> {};

TEST_P(KeptDensity, CenturiesOfCyclesAreDrawnSolidInPalerColoursDecadesDashed) {
    const DenseCase& c = GetParam();
    ParameterSet p = kSampleSet;
    p.Years = c.years;
    std::vector<KeptRun> kept;
    for (const double a : {0.6, 0.65, 0.7})
        kept.push_back(std::make_shared<const PlotRun>(plotRunOf(withPreyGrowth(p, a))));
    const PlotRun current = plotRunOf(p);
    Canvas canvas(1140, 600);
    if (c.view == PlotView::PhasePlane)
        phasePlaneDraw(canvas, g, current, kept);
    else
        graphDrawOver(canvas, g, current, kept);
    const TColor colors[] = {clPurple, clBlue};
    const TColor color = colors[c.view == PlotView::PhasePlane ? 0 : 1];
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const Canvas::PenStyle style = c.dense ? Canvas::PenStyle::Solid : keptRunStyle(k);
        const TColor pen = c.dense ? keptDenseColor(color, k) : paler(color);
        bool curve = false, sample = false;
        for (const Canvas::Op& op : canvas.operations()) {
            if (op.kind != Kind::Polyline || op.pen.color != pen || op.pen.style != style)
                continue;
            (op.points.size() > 100 ? curve : sample) = true;
        }
        EXPECT_TRUE(curve) << "the curve of kept run " << k;
        EXPECT_TRUE(sample) << "the legend's sample of kept run " << k;
    }
    if (c.dense) {
        // Lighter for each later run, so that print in grey tells them apart.
        const auto lightness = [](TColor t) { return redOf(t) + greenOf(t) + blueOf(t); };
        EXPECT_LT(lightness(keptDenseColor(color, 0)), lightness(keptDenseColor(color, 1)));
        EXPECT_LT(lightness(keptDenseColor(color, 1)), lightness(keptDenseColor(color, 2)));
        EXPECT_LT(lightness(paler(color)), lightness(keptDenseColor(color, 0)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Periods, KeptDensity,
    ::testing::Values(DenseCase{"TwentyYearsTime", 20, PlotView::Time, false},
                      DenseCase{"TwentyYearsPhase", 20, PlotView::PhasePlane, false},
                      DenseCase{"TwoHundredYearsTime", 200, PlotView::Time, true},
                      DenseCase{"TwoHundredYearsPhase", 200, PlotView::PhasePlane, true}),
    [](const auto& row) { return std::string(row.param.name); });

// Kept runs of centuries, their curves found side by side with the current run's: each curve
// is its own run's and species', in the order kept, the current run's over them.
TEST(KeptRuns, KeptCurvesOfCenturiesAreEachTheirRunsAndSpecies) {
    ParameterSet p = kSampleSet;
    p.Years = 2000;
    std::vector<KeptRun> kept;
    for (const double a : {0.6, 0.65})
        kept.push_back(std::make_shared<const PlotRun>(plotRunOf(withPreyGrowth(p, a))));
    const PlotRun current = plotRunOf(p);
    Canvas canvas(1140, 600);
    graphDrawOver(canvas, g, current, kept);
    double M = plotScaleMaximum(current.Preys, current.Predators);
    for (const KeptRun& run : kept)
        M = std::max(M, run.scaleMaximum());
    std::vector<std::vector<QPoint>> curves;
    for (const Canvas::Op& op : canvas.operations())
        if (op.kind == Kind::Polyline && op.points.size() > 100)
            curves.push_back(op.points.toVector());
    ASSERT_EQ(curves.size(), 6u); // two kept runs' and the current run's
    for (std::size_t k = 0; k < kept.size(); ++k)
        for (const bool predators : {false, true})
            EXPECT_EQ(curves[2 * k + (predators ? 1 : 0)],
                      kept[k].curvePoints(g, predators, p.Years, M))
                << k << predators;
    EXPECT_EQ(curves[4], runCurvePoints(g, current, current.Preys, p.Years, M));
    EXPECT_EQ(curves[5], runCurvePoints(g, current, current.Predators, p.Years, M));
}

// The time plot's kept curves take the current curves' pixel columns: entry, lowest, highest
// and exit of each, the same stroke as through every sample.
TEST(KeptRuns, AKeptCurveIsTheStrokeThroughEverySample) {
    const PlotRun run = plotRunOf(withPreyGrowth(kSampleSet, 0.7));
    const double M = 200;
    Canvas all(1140, 600);
    all.setPenWidth(2);
    const CurveMapping place{20,
                             g.XLeft,
                             static_cast<double>(g.XRight - g.XLeft),
                             g.YBottom,
                             static_cast<double>(g.YBottom - g.YTop),
                             M};
    all.MoveTo(place.x(run.Times[0]), place.y(run.Preys[0]));
    for (std::size_t i = 1; i < run.Times.size(); ++i)
        all.LineTo(place.x(run.Times[i]), place.y(run.Preys[i]));
    all.MoveTo(0, 0);
    const std::vector<QPoint> points = runCurvePoints(g, run, run.Preys, 20, M);
    ASSERT_EQ(all.operations().size(), 1u);
    EXPECT_EQ(points, all.operations()[0].points);
    EXPECT_LT(points.size(), run.Times.size() / 2);
}

} // namespace
