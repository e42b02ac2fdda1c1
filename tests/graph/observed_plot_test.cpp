// SPDX-License-Identifier: GPL-3.0-or-later
// Observed counts on the plots: open circles for the prey and open squares for the predators
// where the time plot puts their values, crosses where the phase plane puts a year of both, the
// scale reaching the largest count, a legend entry; and the run's CSV with the counts beside it.

#include "canvas.h"
#include "observed_csv.h"
#include "plot_pixel.h"
#include "plot_runs.h"
#include "plot_scene.h"
#include "sample_parameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Kind = Canvas::Kind;

const PlotGeometry g = plotGeometryFor(1140, 600);
constexpr double kGap = std::numeric_limits<double>::quiet_NaN();

// The centres of the marks of a kind in a pen colour on the plot (not the legend's), in the order
// drawn.
std::vector<QPoint> marks(const Canvas& canvas, Kind kind, TColor color) {
    std::vector<QPoint> centres;
    for (const Canvas::Op& op : canvas.operations())
        if (op.kind == kind && op.pen.color == color && op.points.size() == 2 &&
            op.points[1].x() - op.points[0].x() == 9 && op.points[0].y() >= g.YTop - 10)
            centres.push_back((op.points[0] + op.points[1] - QPoint(1, 1)) / 2);
    return centres;
}

bool hasText(const Canvas& canvas, const QString& text) {
    for (const Canvas::Op& op : canvas.operations())
        if (op.kind == Kind::Text && op.text == text)
            return true;
    return false;
}

TEST(ObservedPlot, TimePlotMarksEachCountWhereItsValueLiesOnAScaleThatReachesIt) {
    PlotScene scene;
    scene.run = std::make_shared<const PlotRun>(plotRunOf(kSampleSet));
    // 200 prey lie above the sample's peak: the scale's top is theirs.
    scene.observed = {{0, 10, 25}, {35, 200, kGap}, {5, kGap, 30}, {}};
    Canvas canvas(1140, 600);
    drawPlotScene(canvas, g, scene);
    const int width = g.XRight - g.XLeft, height = g.YBottom - g.YTop;
    const auto x = [&](double t) { return g.XLeft + plotPixel(width * t / 20); };
    const auto y = [&](double v) { return g.YBottom - plotPixel(height * v / 200); };
    EXPECT_EQ(marks(canvas, Kind::Ellipse, clBlue),
              (std::vector<QPoint>{{x(0), y(35)}, {x(10), g.YTop}}));
    // The predators counted after the period are left out.
    EXPECT_EQ(marks(canvas, Kind::Rectangle, clRed), (std::vector<QPoint>{{x(0), y(5)}}));
    EXPECT_TRUE(hasText(canvas, "observed"));
    // Open marks: filled white, so a curve under one does not run through it.
    for (const Canvas::Op& op : canvas.operations()) {
        if (op.kind == Kind::Ellipse && op.pen.color == clBlue) {
            EXPECT_EQ(op.brush, clWhite);
        }
    }
}

TEST(ObservedPlot, PhasePlaneCrossesTheYearsOfBothSpecies) {
    PlotScene scene;
    scene.run = std::make_shared<const PlotRun>(plotRunOf(kSampleSet));
    scene.view = PlotView::PhasePlane;
    scene.observed = {{0, 1, 2}, {40, 300, 50}, {10, 20, kGap}, {}};
    Canvas canvas(1140, 600);
    drawPlotScene(canvas, g, scene);
    // The cross of (300, 20) is the plane's right end: the scale covers it. Two crosses of two
    // strokes each, and the legend's; the year without predators is left out.
    int strokes = 0;
    std::vector<int> centres;
    for (const Canvas::Op& op : canvas.operations())
        if (op.kind == Kind::Polyline && op.pen.color == clBlack && op.pen.width == 2 &&
            op.points.size() == 2 && std::abs(op.points[1].x() - op.points[0].x()) == 8) {
            ++strokes;
            centres.push_back((op.points[0].x() + op.points[1].x()) / 2);
        }
    EXPECT_EQ(strokes, 6);
    EXPECT_EQ(std::count(centres.begin(), centres.end(), g.XRight), 2);
    EXPECT_TRUE(hasText(canvas, "observed"));
}

TEST(ObservedCsv, CountsStandInTheRowOfTheirTimeOrInARowOfTheirOwn) {
    const QByteArray run = "t,prey,predator\n0,35,5\n0.5,36,5.5\n1,37,6\n";
    struct Case {
        const char* name;
        core::Observations observed;
        QByteArray expected;
    };
    const Case cases[] = {
        {"none", {}, run},
        {"on the samples, with a gap",
         {{0, 1}, {30, kGap}, {4, 6.5}, 1900},
         "t,prey,predator,prey_observed,predator_observed\n0,35,5,30,4\n0.5,36,5.5,,\n"
         "1,37,6,,6.5\n"},
        {"between samples and after the end",
         {{0.25, 3}, {31, 40}, {kGap, 7}, {}},
         "t,prey,predator,prey_observed,predator_observed\n0,35,5,,\n0.25,,,31,\n"
         "0.5,36,5.5,,\n1,37,6,,\n3,,,40,7\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withObservedColumns(run, c.observed), c.expected);
    }
}

} // namespace
