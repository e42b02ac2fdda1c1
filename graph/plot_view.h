// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two views of a run's plot.
enum class PlotView {
    Time,       // the populations against time
    PhasePlane, // the predators against the prey
};
