// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"
#include "parameter_set.h"
#include "phase_plot.h"
#include "plot.h"

// The direction field of the phase plane: on a grid over the plot area, a faint arrow the way
// the populations head from each point (the model's own right-hand side, core/rates.h), longer
// and darker where they move faster.
constexpr int kFieldColumns = 24;
constexpr int kFieldRows = 13;

// The shade of an arrow at a speed `share` of the fastest (0 to 1): light grey to mid grey.
TColor fieldArrowColor(double share);

void drawDirectionField(Canvas& canvas, const PlotGeometry& geometry, const PhaseScale& scale,
                        const ParameterSet& parameters);
