// SPDX-License-Identifier: GPL-3.0-or-later
// The phase plane, read from the canvas's operations: the orbit, its start and direction, the
// equilibrium and the zero-growth lines where the model puts them, and its axes.

#include "canvas.h"
#include "equilibrium.h"
#include "phase_plot.h"
#include "plot_runs.h"
#include "sample_parameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

using Kind = Canvas::Kind;

const PlotGeometry g = plotGeometryFor(1140, 600);

std::vector<Canvas::Op> opsOf(const Canvas& canvas, Kind kind) {
    std::vector<Canvas::Op> ops;
    for (const Canvas::Op& op : canvas.operations())
        if (op.kind == kind)
            ops.push_back(op);
    return ops;
}

// The pixel of (N, P) on the scale 0..maxN to the right and 0..maxP upwards.
QPoint pixelOf(double N, double P, double maxN, double maxP) {
    return {70 + static_cast<int>(std::nearbyint(1030 * (N / maxN))),
            560 - static_cast<int>(std::nearbyint(500 * (P / maxP)))};
}

// A box drawn by Ellipse around the centre of pixel `at`, `radius` pixels out.
bool isMarkerAt(const Canvas::Op& op, QPoint at, int radius) {
    return op.points[0] == at - QPoint(radius, radius) &&
           op.points[1] == at + QPoint(radius + 1, radius + 1);
}

struct EquilibriumCase {
    const char* name;
    ParameterSet parameters;
    double N, P; // worked out by hand
    const char* label;
};

void PrintTo(const EquilibriumCase& c, std::ostream* os) {
    *os << c.name;
}

class PhaseEquilibrium : public ::testing::TestWithParam<EquilibriumCase> {};

TEST_P(PhaseEquilibrium, IsMarkedAndLabelledWhereTheModelPutsIt) {
    const EquilibriumCase& c = GetParam();
    const PlotRun run = plotRunOf(c.parameters);
    Canvas canvas(1140, 600);
    phasePlaneDraw(canvas, g, run);

    // The scale reaches the orbit's largest values, and the equilibrium where it lies beyond.
    const double maxN = std::max(SeriesMax(run.Preys), c.N);
    const double maxP = std::max(SeriesMax(run.Predators), c.P);
    const QPoint at = pixelOf(c.N, c.P, maxN, maxP);
    bool marked = false;
    for (const Canvas::Op& op : opsOf(canvas, Kind::Ellipse))
        marked |= op.pen.color == clBlack && op.brush == clWhite && isMarkerAt(op, at, 5);
    EXPECT_TRUE(marked) << "no marker around (" << at.x() << ", " << at.y() << ")";
    bool labelled = false;
    for (const Canvas::Op& op : opsOf(canvas, Kind::Text))
        labelled |= op.text == QString::fromUtf8(c.label);
    EXPECT_TRUE(labelled) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Formulations, PhaseEquilibrium,
    ::testing::Values(
        // c/d = 0.84/0.028 = 30, a/b = 0.55/0.026 = 21.1538...
        EquilibriumCase{"Classical", kSampleSet, 30, 0.55 / 0.026,
                        "equilibrium N* = 30, P* = 21.15"},
        // c/(ε·b) = 0.84/(0.5 · 0.026) = 64.615...
        EquilibriumCase{"Alternate",
                        [] {
                            ParameterSet p = kSampleSet;
                            p.AlternateFormulae = true;
                            p.PredationEfficiency = 0.5;
                            return p;
                        }(),
                        0.84 / 0.013, 0.55 / 0.026, "equilibrium N* = 64.62, P* = 21.15"},
        // (a/b)(1 − N*/K) = 21.1538... · (1 − 30/200) = 17.98...
        EquilibriumCase{"Logistic", withLogisticGrowth(kSampleSet, 200), 30, 0.55 / 0.026 * 0.85,
                        "equilibrium N* = 30, P* = 17.98"},
        // N* = 30 beyond K = 25: the predators die out, the prey settle at K.
        EquilibriumCase{"LogisticBeyondCapacity", withLogisticGrowth(kSampleSet, 25), 25, 0,
                        "predators die out: N → 25, P → 0"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PhasePlane, OrbitStartsAtTheInitialPopulationsAndRunsTheWayOfTime) {
    const PlotRun run = plotRunOf(kSampleSet);
    Canvas canvas(1140, 600);
    phasePlaneDraw(canvas, g, run);
    const double maxN = SeriesMax(run.Preys);
    const double maxP = SeriesMax(run.Predators);
    const QPoint start = pixelOf(35, 5, maxN, maxP);

    std::vector<Canvas::Op> orbit;
    for (const Canvas::Op& op : opsOf(canvas, Kind::Polyline))
        if (op.pen.color == clPurple)
            orbit.push_back(op);
    ASSERT_EQ(orbit.size(), 1u);
    EXPECT_EQ(orbit[0].pen.width, 2);
    EXPECT_EQ(orbit[0].pen.style, Canvas::PenStyle::Solid);
    EXPECT_EQ(orbit[0].points.front(), start);

    bool startMarked = false;
    for (const Canvas::Op& op : opsOf(canvas, Kind::Ellipse))
        startMarked |= op.brush == clPurple && isMarkerAt(op, start, 4);
    EXPECT_TRUE(startMarked);

    // Each arrowhead points the way the equations move the populations at its tip.
    const ParameterSet& p = kSampleSet;
    const std::vector<Canvas::Op> arrows = opsOf(canvas, Kind::ArrowHead);
    EXPECT_EQ(arrows.size(), 4u);
    for (const Canvas::Op& arrow : arrows) {
        const QPoint tail = arrow.points[0];
        const QPoint tip = arrow.points[1];
        const double N = (tip.x() - 70) / 1030.0 * maxN;
        const double P = (560 - tip.y()) / 500.0 * maxP;
        const double dN = (p.PreyGrowthRate - p.PredationRate * P) * N;
        const double dP = (p.PredatorGrowthRate * N - p.PredatorDeathRate) * P;
        const double along =
            (tip.x() - tail.x()) * dN * 1030 / maxN - (tip.y() - tail.y()) * dP * 500 / maxP;
        EXPECT_GT(along, 0) << "arrow from (" << tail.x() << ", " << tail.y() << ") to (" << tip.x()
                            << ", " << tip.y() << ")";
    }
}

// A long run is mapped in parts: the orbit is the run's samples' pixels in order, each pixel
// once where samples after one another share it, also where a part ends on a shared pixel.
TEST(PhasePlane, TheOrbitOfALongRunIsItsSamplesPixelsInOrder) {
    ParameterSet p = kSampleSet;
    p.Years = 2000;
    const PlotRun centuries = plotRunOf(p);
    PlotRun still = centuries;
    std::fill(still.Preys.begin(), still.Preys.end(), 30.0);
    std::fill(still.Predators.begin(), still.Predators.end(), 4.0);
    still.Preys[0] = 60; // a scale for the plane
    still.Predators[0] = 8;
    for (const PlotRun* run : {&centuries, static_cast<const PlotRun*>(&still)}) {
        const PhaseScale scale = phaseScale(*run, {});
        std::vector<QPoint> expected;
        for (std::size_t i = 0; i < run->Preys.size(); ++i) {
            const QPoint at = phasePoint(g, scale, run->Preys[i], run->Predators[i]);
            if (expected.empty() || expected.back() != at)
                expected.push_back(at);
        }
        EXPECT_EQ(orbitPixels(g, scale, *run), expected);
    }
}

// A small orbit round the equilibrium, its start next to it: the labels of the start, the
// equilibrium and the zero-growth lines each find a place of their own, clear of the marks.
TEST(PhasePlane, LabelsNeverCoverEachOtherOrTheMarks) {
    for (const auto& [prey, predators] :
         {std::pair{31.0, 21.0}, std::pair{30.5, 21.5}, std::pair{29.0, 20.5}}) {
        SCOPED_TRACE(prey);
        ParameterSet p = kSampleSet;
        p.Prey0 = prey;
        p.Predator0 = predators;
        const PlotRun run = plotRunOf(p);
        Canvas canvas(1140, 600);
        phasePlaneDraw(canvas, g, run);
        std::vector<QRect> areas;
        for (const Canvas::Op& op : opsOf(canvas, Kind::Text))
            if (op.text == u"start" || op.text.startsWith(u"equilibrium") ||
                op.text.startsWith(u"dN/dt") || op.text.startsWith(u"dP/dt"))
                areas.emplace_back(op.points[0],
                                   QSize(canvas.textWidth(op.text), canvas.textHeight()));
        ASSERT_EQ(areas.size(), 4u);
        for (const Canvas::Op& op : opsOf(canvas, Kind::Ellipse))
            for (const QRect& area : areas)
                EXPECT_FALSE(area.intersects(QRect(op.points[0], op.points[1])));
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j)
                EXPECT_FALSE(areas[i].intersects(areas[j])) << i << " and " << j;
    }
}

TEST(PhasePlane, ZeroGrowthLinesAreThinDashedLinesThroughTheEquilibrium) {
    const PlotRun run = plotRunOf(kSampleSet);
    Canvas canvas(1140, 600);
    phasePlaneDraw(canvas, g, run);
    const QPoint equilibrium =
        pixelOf(30, 0.55 / 0.026, SeriesMax(run.Preys), SeriesMax(run.Predators));
    std::vector<Canvas::Op> dashed;
    for (const Canvas::Op& op : opsOf(canvas, Kind::Polyline))
        if (op.pen.style == Canvas::PenStyle::Dash)
            dashed.push_back(op);
    ASSERT_EQ(dashed.size(), 2u);
    // The prey's, P = a/b, across the plane; the predators', N = c/d, down it.
    EXPECT_EQ(dashed[0].pen.color, clBlue);
    EXPECT_EQ(dashed[0].pen.width, 1);
    EXPECT_EQ(dashed[0].points,
              (std::vector<QPoint>{{70, equilibrium.y()}, {1100, equilibrium.y()}}));
    EXPECT_EQ(dashed[1].pen.color, clRed);
    EXPECT_EQ(dashed[1].points,
              (std::vector<QPoint>{{equilibrium.x(), 60}, {equilibrium.x(), 560}}));
}

// Both axes by the value axis's rules: at 10^9 every label is compact, none touches another,
// the axis or the title; the titles are the species names.
TEST(PhasePlane, AxesAreTickedAndTitledByTheValueRules) {
    ParameterSet p = kSampleSet;
    const double f = 1.5e7;
    p.Prey0 *= f;
    p.Predator0 *= f;
    p.PredationRate /= f;
    p.PredatorGrowthRate /= f;
    Canvas canvas(1140, 600);
    phasePlaneDraw(canvas, g, plotRunOf(p));
    std::vector<Canvas::Op> vertical, horizontal;
    for (const Canvas::Op& op : opsOf(canvas, Kind::Text)) {
        if (op.points[0].y() == 567 && op.text != u"hare (N)")
            horizontal.push_back(op);
        else if (op.points[0].x() < 70 && op.points[0].y() > 30)
            vertical.push_back(op);
    }
    ASSERT_GE(vertical.size(), 5u);
    ASSERT_GE(horizontal.size(), 5u);
    for (const Canvas::Op& op : vertical) {
        EXPECT_TRUE(op.text.contains(u"·10")) << op.text.toStdString();
        EXPECT_LT(op.points[0].x() + canvas.textWidth(op.text), 70);
    }
    int titleLeft = 0;
    for (const Canvas::Op& op : opsOf(canvas, Kind::Text)) {
        if (op.text == u"hare (N)")
            titleLeft = op.points[0].x();
        if (op.text == u"lynx (P)") {
            EXPECT_EQ(op.points[0], QPoint(6, 3));
        }
    }
    ASSERT_GT(titleLeft, 1000);
    for (std::size_t k = 0; k < horizontal.size(); ++k) {
        const Canvas::Op& op = horizontal[k];
        EXPECT_TRUE(op.text.contains(u"·10")) << op.text.toStdString();
        const int next = k + 1 < horizontal.size() ? horizontal[k + 1].points[0].x() : titleLeft;
        EXPECT_LT(op.points[0].x() + canvas.textWidth(op.text), next) << op.text.toStdString();
    }
}

TEST(PhasePlane, SingleSpeciesRunHasNone) {
    ParameterSet p = kSampleSet;
    p.Predator0 = 0;
    const PlotRun run = plotRunOf(p);
    EXPECT_FALSE(hasPhasePlane(run));
    Canvas canvas(1140, 600);
    phasePlaneDraw(canvas, g, run);
    EXPECT_TRUE(opsOf(canvas, Kind::Polyline).empty());
    const std::vector<Canvas::Op> texts = opsOf(canvas, Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "A run with a single species has no phase plane.");
    EXPECT_TRUE(hasPhasePlane(plotRunOf(kSampleSet)));
}

} // namespace
