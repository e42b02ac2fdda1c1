// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"
#include "kept_runs.h"
#include "plot.h"
#include "plot_run.h"
#include "plot_view.h"
#include "seeds_plot.h"
#include "sweep_plot.h"

#include <optional>
#include <vector>

// What a plot shows, apart from the window that shows it: the run, what is drawn with it and
// the view. The graph window keeps one and the export tool makes one; both draw it with
// drawPlotScene.
struct PlotScene {
    PlotView view = PlotView::Time; // the view chosen
    SharedRun run;                  // the run shown; without one nothing is drawn
    // A stochastic run of the run's parameters, drawn over it; while there is one, the kept runs
    // and the accurate solution are not drawn.
    SharedRun stochastic;
    KeptRuns kept;      // drawn under the run, in both views
    SharedRun accurate; // the accurate solution of `run`, on its sample times
    // A sweep of one of the run's parameters, drawn in the sweep view.
    std::optional<SweepPlot> sweep;
    // Many stochastic runs of the run's parameters, drawn in the seeds view over the run.
    std::optional<SeedsPlot> seeds;
    // The phase plane zoomed to the extent of its orbits, the axes then not starting at 0.
    bool fitOrbit = false;
    // The interactive phase plane: its direction field and the runs started by clicks in it.
    bool directionField = false;
    std::vector<PlotRun> clicked;
    // Counts observed, marked over the run in both views; none where the scene has none.
    core::Observations observed;
};

// What the time plot and the phase plane of `scene` draw, in `view`: the scene without its sweep
// and seeds, its runs shared.
PlotScene runScene(const PlotScene& scene, PlotView view);

// The view the scene is drawn in: the one chosen, the time view for a run without a phase
// plane, for the sweep view without a sweep and for the seeds view without seeds or a run.
PlotView shownView(const PlotScene& scene);

// The scene's plot in its shown view: the stochastic run over the run (stochastic_overlay.h),
// the sweep in the sweep view (sweep_plot.h), the seeds over the run in the seeds view
// (seeds_plot.h),
// or else the run over the kept runs and the accurate solution (kept_runs.h, phase_plot.h).
void drawPlotScene(Canvas& canvas, const PlotGeometry& geometry, const PlotScene& scene);
