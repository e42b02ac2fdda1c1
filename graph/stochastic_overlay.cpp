// SPDX-License-Identifier: GPL-3.0-or-later
#include "stochastic_overlay.h"

#include "die_out.h"
#include "kept_runs.h"
#include "phase_plot.h"
#include "plot_pixel.h"

#include <algorithm>
#include <optional>

namespace {

// The samples that can be read from all three arrays, so any index below it is valid in each. With
// Steps 4 and arrays of 5, 5 and 3 values it is 3; negative Steps count as 0, and an empty array
// gives 0.
std::size_t sampleCount(const PlotRun& run) {
    return std::min({static_cast<std::size_t>(std::max(run.Steps, 0)) + 1, run.Times.size(),
                     run.Preys.size(), run.Predators.size()});
}

// The die-out lines at the top right, the prey's first; with `years`, a mark on the time axis
// where each species died out.
void drawDieOuts(Canvas& canvas, const PlotGeometry& g, const PlotRun& run,
                 std::optional<qint32> years) {
    const ParameterSet& p = run.parameters;
    int top = 3;
    for (const auto& [values, name, color] : {std::tuple{&run.Preys, p.PreyName, clBlue},
                                              std::tuple{&run.Predators, p.PredatorName, clRed}}) {
        const auto time = dieOutTime(run.Times, *values);
        // A species that did not die out takes no row, so the predators' line moves up to the top
        // when it is the only one.
        if (!time)
            continue;
        const QString text = dieOutText(name, *time);
        canvas.setBrushColor(clWhite);
        canvas.setFontColor(color);
        // Subtracting the text's width aligns the lines on the right, 8 pixels short of the
        // graph's edge, whatever the length of the name.
        canvas.TextOut(g.GraphWidth - 8 - canvas.textWidth(text), top, text);
        top += 15;
        if (years && *years > 0) {
            // The time's share of the period becomes the same share of the axis: from XLeft 50 to
            // XRight 650, year 5 of 20 lies 150 pixels in, at x = 200.
            const int x = g.XLeft + plotPixel((g.XRight - g.XLeft) * (*time / *years));
            canvas.setPenColor(color);
            canvas.setPenWidth(1);
            canvas.setBrushColor(color);
            canvas.Ellipse(x - 4, g.YBottom - 4, x + 5, g.YBottom + 5);
            canvas.setBrushColor(clWhite);
        }
    }
    canvas.setPenWidth(1);
    canvas.setPenColor(clDefault);
    canvas.setFontColor(clDefault);
}

} // namespace

void stochasticTimePlotDraw(Canvas& canvas, const PlotGeometry& g, const PlotRun& deterministic,
                            const PlotRun& stochastic) {
    const ParameterSet& p = deterministic.parameters;
    GraphClear(canvas, g.GraphWidth, g.GraphHeight);
    GraphDrawAxes(canvas, g.XLeft, g.XRight, g.YTop, g.YBottom, p.PreyName, p.PredatorName);
    // Runs without samples leave the bare axes. Past this point the first elements read below
    // exist and the period is above zero.
    if (sampleCount(deterministic) == 0 || sampleCount(stochastic) == 0 || p.Years <= 0)
        return;
    // The larger of the two maxima serves both runs, so equal heights mean equal populations: 80
    // and 120 give 120.
    const double M = std::max(plotScaleMaximum(deterministic.Preys, deterministic.Predators),
                              plotScaleMaximum(stochastic.Preys, stochastic.Predators));
    canvas.setPenWidth(1);
    if (deterministic.Preys[0] != 0)
        canvas.setPenColor(paler(clBlue, 60));
    drawRunCurve(canvas, g, deterministic, deterministic.Preys, p.Years, M);
    if (deterministic.Predators[0] != 0)
        canvas.setPenColor(paler(clRed, 60));
    drawRunCurve(canvas, g, deterministic, deterministic.Predators, p.Years, M);
    // Drawn after the pale curves so that it lies over them. The period, not the run's own length,
    // sets the time scale, so a run that stopped early ends short of the right edge.
    graphDrawCurvesScaled(canvas, stochastic.Steps, p.Years, g.XLeft, g.XRight, g.YTop, g.YBottom,
                          stochastic.Times, stochastic.Preys, stochastic.Predators, M);
    drawDieOuts(canvas, g, stochastic, p.Years);
}

void stochasticPhasePlaneDraw(Canvas& canvas, const PlotGeometry& g, const PlotRun& deterministic,
                              const PlotRun& stochastic) {
    phasePlaneDraw(canvas, g, stochastic);
    if (!hasPhasePlane(stochastic))
        return;
    // The scale comes from the stochastic run alone, so deterministic samples can lie beyond it;
    // inside() sorts those out.
    const PhaseScale scale = phaseScale(stochastic, {});
    const auto inside = [&](const PlotRun& run, std::size_t i) {
        return run.Preys[i] <= scale.N && run.Predators[i] <= scale.P;
    };
    const auto orbit = [&](const PlotRun& run) {
        bool drawing = false;
        for (std::size_t i = 0; i < sampleCount(run); ++i) {
            if (!inside(run, i)) {
                // Lifts the pen, so that the next sample inside starts a new piece instead of
                // being joined across the gap. Samples inside, outside, inside, inside give a
                // move, nothing, a move and a line.
                drawing = false;
                continue;
            }
            const QPoint at = phasePoint(g, scale, run.Preys[i], run.Predators[i]);
            if (drawing)
                canvas.LineTo(at.x(), at.y());
            else
                canvas.MoveTo(at.x(), at.y());
            drawing = true;
        }
    };
    if (hasPhasePlane(deterministic)) {
        canvas.setPenWidth(1);
        canvas.setPenColor(paler(clPurple, 60));
        orbit(deterministic);
    }
    // The stochastic orbit comes last and covers the pale one where they cross.
    canvas.setPenWidth(2);
    canvas.setPenColor(clPurple);
    orbit(stochastic);
    // No period is passed because the axes here carry populations, not time: the lines of text
    // appear without marks.
    drawDieOuts(canvas, g, stochastic, std::nullopt);
}
