// SPDX-License-Identifier: GPL-3.0-or-later
// The stochastic run over the deterministic one, in the time plot and the phase plane.

#include "canvas.h"
#include "plot_runs.h"
#include "sample_parameters.h"
#include "stochastic_overlay.h"
#include "stochastic_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using Kind = Canvas::Kind;

const PlotGeometry g = plotGeometryFor(1140, 600);

PlotRun stochasticRunOf(const ParameterSet& p, quint64 seed) {
    const StochasticRun run = runStochastic(p, p.Years * 240, seed);
    return {p, static_cast<qint32>(run.Times.size()) - 1, run.Times, run.Preys, run.Predators};
}

// The long strokes of the drawing: the curves and orbits.
std::vector<Canvas::Op> curves(const Canvas& canvas) {
    std::vector<Canvas::Op> ops;
    for (const Canvas::Op& op : canvas.operations())
        if (op.kind == Kind::Polyline && op.points.size() > 50)
            ops.push_back(op);
    return ops;
}

std::vector<QString> texts(const Canvas& canvas) {
    std::vector<QString> found;
    for (const Canvas::Op& op : canvas.operations())
        if (op.kind == Kind::Text)
            found.push_back(op.text);
    return found;
}

using Draw = std::function<void(Canvas&, const PlotRun&, const PlotRun&)>;
struct View {
    const char* name;
    Draw draw;
    std::vector<std::pair<TColor, int>> pens; // colour and width of the curves, in order
    friend void PrintTo(const View& view, std::ostream* os) { *os << view.name; }
};

class StochasticOverlay : public ::testing::TestWithParam<View> {};

TEST_P(StochasticOverlay, ThinPaleDeterministicCurvesUnderTheStochasticOnes) {
    ParameterSet p = kSampleSet;
    p.Predator0 = 2;
    const PlotRun deterministic = plotRunOf(p);
    const PlotRun stochastic = stochasticRunOf(p, 1);
    Canvas canvas(g.GraphWidth, g.GraphHeight);
    GetParam().draw(canvas, deterministic, stochastic);
    std::vector<std::pair<TColor, int>> pens;
    for (const Canvas::Op& op : curves(canvas))
        pens.emplace_back(op.pen.color, op.pen.width);
    EXPECT_EQ(pens, GetParam().pens);
    ASSERT_EQ(stochastic.Predators.back(), 0) << "two lynx die out with seed 1";
    bool named = false;
    for (const QString& text : texts(canvas))
        named = named || text.startsWith("Lynx died out in year ");
    EXPECT_TRUE(named);
    EXPECT_EQ(canvas.penWidth(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Views, StochasticOverlay,
    ::testing::Values(
        View{"TimePlot",
             [](Canvas& c, const PlotRun& d, const PlotRun& s) {
                 stochasticTimePlotDraw(c, g, d, s);
             },
             {{paler(clBlue, 60), 1}, {paler(clRed, 60), 1}, {clBlue, 2}, {clRed, 2}}},
        View{"PhasePlane",
             [](Canvas& c, const PlotRun& d, const PlotRun& s) {
                 stochasticPhasePlaneDraw(c, g, d, s);
             },
             // The designed orbit, the thin deterministic one, the stochastic one over it.
             {{clPurple, 2}, {paler(clPurple, 60), 1}, {clPurple, 2}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(StochasticOverlayTimePlot, OneScaleForBothRuns) {
    ParameterSet p = kSampleSet;
    p.Predator0 = 2;
    const PlotRun deterministic = plotRunOf(p);
    const PlotRun stochastic = stochasticRunOf(p, 1);
    Canvas canvas(g.GraphWidth, g.GraphHeight);
    stochasticTimePlotDraw(canvas, g, deterministic, stochastic);
    // The hares grow far beyond the cycles once the lynx are gone: their curve reaches the
    // top of the scale, and no curve leaves the plot.
    int top = g.YBottom;
    for (const Canvas::Op& op : curves(canvas))
        for (const QPoint& point : op.points) {
            EXPECT_GE(point.y(), g.YTop);
            top = std::min(top, point.y());
        }
    EXPECT_EQ(top, g.YTop);
}

} // namespace
