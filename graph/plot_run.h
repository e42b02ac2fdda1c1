// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "integrator.h"
#include "parameter_set.h"

// One run as the plots show it: the parameters it was made from and its series, each of
// Steps + 1 samples.
struct PlotRun {
    ParameterSet parameters;
    qint32 Steps = 0;
    TSimulationValues Times;
    TSimulationValues Preys;
    TSimulationValues Predators;
};
