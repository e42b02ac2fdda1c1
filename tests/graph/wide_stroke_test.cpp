// SPDX-License-Identifier: GPL-3.0-or-later
// The wide pen's strokes drawn side by side on a few threads give the pixels of drawing them in
// turn.

#include "curve_columns.h"
#include "kept_runs.h"
#include "phase_plot.h"
#include "plot.h"
#include "plot_runs.h"
#include "sample_parameters.h"
#include "wide_stroke.h"

#include <gtest/gtest.h>

namespace {

TEST(WideStrokes, SideBySideTheyGiveThePixelsOfDrawingThemInTurn) {
    // Centuries of cycles, two species and three runs, and the phase plane of one: strokes over
    // most of the plot, one over another, partly covered pixels over partly covered pixels.
    const PlotGeometry g = plotGeometryFor(1140, 600);
    std::vector<PointList> curves;
    for (const double a : {0.5, 0.55, 0.6}) {
        ParameterSet p = kSampleSet;
        p.Years = 1000;
        p.PreyGrowthRate = a;
        const PlotRun run = plotRunOf(p);
        for (const TSimulationValues* values : {&run.Preys, &run.Predators})
            curves.emplace_back(runCurvePoints(g, run, *values, p.Years, 90));
        if (a == 0.55) // and an orbit, slanted segments in every direction
            curves.push_back(orbitPixels(g, phaseScale(run, {}), run));
    }
    std::vector<WideStroke> strokes;
    const QColor colors[] = {Qt::blue, Qt::red, QColor(200, 200, 255), QColor(255, 180, 180)};
    for (std::size_t k = 0; k < curves.size(); ++k)
        strokes.push_back({&curves[k], 2, colors[k % 4]});
    for (const double scale : {0.3, 0.8, 1.0, 1.6, 2.25}) {
        QImage inTurn(static_cast<int>(1140 * scale) + 1, static_cast<int>(600 * scale) + 1,
                      QImage::Format_RGB32);
        inTurn.fill(Qt::white);
        const QImage blank = inTurn.copy();
        QImage sideBySide = inTurn.copy();
        wideStrokes(inTurn, strokes, scale, false);
        wideStrokes(sideBySide, strokes, scale);
        EXPECT_TRUE(sideBySide == inTurn) << scale;
        EXPECT_FALSE(inTurn == blank) << scale;
    }
}

} // namespace
