// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "integrator.h"
#include "parameter_set.h"
#include "plot_run.h"

// The Euler run of a parameter set as the plots take it, 240 samples a year.
inline PlotRun plotRunOf(const ParameterSet& p) {
    PlotRun run{p, p.Years * 240, {}, {}, {}};
    RunModel(p, run.Steps, run.Times, run.Preys, run.Predators);
    return run;
}
