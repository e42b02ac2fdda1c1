// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "integrator.h"
#include "parameter_set.h"
#include "plot_run.h"

// The Euler run of a parameter set as the plots take it, 240 samples a year: the positional
// RunModel called with the set's numbers, so that a plot is checked against a run that does
// not go through the set's own mapping onto the model (the capacity only with logistic
// growth, ε only with the alternate formulae).
inline PlotRun plotRunOf(const ParameterSet& p) {
    PlotRun run{p, p.Years * 240, {}, {}, {}};
    RunModel(p.LogisticGrowth, p.Prey0, p.Predator0, p.LogisticGrowth ? p.CarryingCapacity : 0,
             p.PreyGrowthRate, p.PredationRate, p.PredatorDeathRate,
             p.AlternateFormulae ? 0 : p.PredatorGrowthRate,
             p.AlternateFormulae ? p.PredationEfficiency : 0, run.Steps, p.Years, run.Times,
             run.Preys, run.Predators);
    return run;
}
