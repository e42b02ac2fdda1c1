// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"
#include "kept_runs.h"
#include "plot.h"
#include "plot_run.h"
#include "plot_view.h"
#include "sweep_plot.h"

#include <optional>

// What a plot shows, apart from the window that shows it: the run, what is drawn with it and
// the view. The graph window keeps one and the export tool makes one; both draw it with
// drawPlotScene.
struct PlotScene {
    PlotView view = PlotView::Time; // the view chosen
    std::optional<PlotRun> run;     // the run shown; without one nothing is drawn
    // A stochastic run of the run's parameters, drawn over it; while there is one, the kept runs
    // and the accurate solution are not drawn.
    std::optional<PlotRun> stochastic;
    KeptRuns kept;                   // drawn under the run, in both views
    std::optional<PlotRun> accurate; // the accurate solution of `run`, on its sample times
    // A sweep of one of the run's parameters, drawn in the sweep view.
    std::optional<SweepPlot> sweep;
    // Counts observed, marked over the run in both views; none where the scene has none.
    core::Observations observed;
};

// The view the scene is drawn in: the one chosen, the time view for a run without a phase
// plane and for the sweep view without a sweep.
PlotView shownView(const PlotScene& scene);

// The scene's plot in its shown view: the stochastic run over the run (stochastic_overlay.h),
// the sweep in the sweep view (sweep_plot.h),
// or else the run over the kept runs and the accurate solution (kept_runs.h, phase_plot.h).
void drawPlotScene(Canvas& canvas, const PlotGeometry& geometry, const PlotScene& scene);
