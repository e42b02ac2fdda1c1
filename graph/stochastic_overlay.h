// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"
#include "plot.h"
#include "plot_run.h"

// A stochastic run of whole animals drawn over the deterministic run of the same parameters.
// The deterministic curves are thin (pen width 1) and pale, the stochastic ones in the
// designed colours and width over them; the species that die out in the stochastic run are
// named at the top right with the year ("Lynx died out in year 7.3") and marked on the time
// axis. A stochastic run may be shorter than the deterministic one (it stopped early).

// The time plot, on one value scale for both runs. Leaves pen width 1 and clDefault colours.
void stochasticTimePlotDraw(Canvas& canvas, const PlotGeometry& geometry,
                            const PlotRun& deterministic, const PlotRun& stochastic);

// The phase plane of the stochastic run (phase_plot.h) with the deterministic orbit, thin and
// pale, under its orbit; the part of the deterministic orbit beyond the stochastic run's
// scale is left out.
void stochasticPhasePlaneDraw(Canvas& canvas, const PlotGeometry& geometry,
                              const PlotRun& deterministic, const PlotRun& stochastic);
