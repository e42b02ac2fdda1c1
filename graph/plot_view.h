// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The views of a run's plot.
enum class PlotView {
    Time,       // the populations against time
    PhasePlane, // the predators against the prey
    Sweep,      // a sweep of one parameter of the run's model (sweep_plot.h)
    Seeds,      // many stochastic runs of the run's parameters (seeds_plot.h)
};
