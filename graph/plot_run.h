// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "integrator.h"
#include "parameter_set.h"

#include <memory>

// One run as the plots show it: the parameters it was made from and its series, each of
// Steps + 1 samples.
struct PlotRun {
    ParameterSet parameters;
    qint32 Steps = 0;
    TSimulationValues Times;
    TSimulationValues Preys;
    TSimulationValues Predators;
};

// A run shared by the plots that show it: the run shown, the kept runs and the accurate
// solution hold their series once, however often they are drawn, kept or shown again.
using SharedRun = std::shared_ptr<const PlotRun>;
