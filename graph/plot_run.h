// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "integrator.h"
#include "parameter_set.h"

#include <algorithm>
#include <cstddef>
#include <memory>

// Up to this many steps (200 years at 240 samples a year) a run is short: computed inside a
// click, kept as it is, its picture rendered inside a resize. A longer one, a run of centuries,
// is computed off the window's thread, kept compactly, and rendered off the thread as the window
// is resized.
constexpr qint32 kShortRunSteps = 200 * 240;

// One run as the plots show it: the parameters it was made from and its series, each of
// Steps + 1 samples.
struct PlotRun {
    ParameterSet parameters;
    qint32 Steps = 0;
    TSimulationValues Times;
    TSimulationValues Preys;
    TSimulationValues Predators;
};

// The samples of a run that both species have: Steps + 1, within the prey's and the
// predators' series.
inline std::size_t speciesSamples(const PlotRun& run) {
    return std::min({static_cast<std::size_t>(std::max(run.Steps, 0)) + 1, run.Preys.size(),
                     run.Predators.size()});
}

// A run shared by the plots that show it: the run shown, the kept runs and the accurate
// solution hold their series once, however often they are drawn, kept or shown again.
using SharedRun = std::shared_ptr<const PlotRun>;
