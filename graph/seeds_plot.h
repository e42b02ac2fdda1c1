// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"
#include "core/many_seeds.h"
#include "parameter_set.h"
#include "plot.h"
#include "plot_run.h"

#include <QString>

#include <vector>

// The seeds view: many stochastic runs of the run's parameters, from consecutive seeds.
struct SeedsPlot {
    ParameterSet parameters; // the run's
    quint64 firstSeed = 1;
    core::SeedsResult result;
};

// The width in years of the bars of the histogram of dying out: a year up to a period of 50
// years, then the first of 2, 5, 10, 20, 50, 100, … that makes at most 50 bars.
double extinctionBinYears(qint32 years);

// One bar of the histogram: the runs in which each species died out after `from` and up to
// and including `to` years.
struct ExtinctionBin {
    double from = 0, to = 0;
    int prey = 0, predators = 0;
};
// The bars from 0 to the period, extinctionBinYears wide; a time of dying out past the last
// bar (a period that is no whole number of bars) counts in it.
std::vector<ExtinctionBin> extinctionHistogram(const core::SeedsResult& result, qint32 years);

// The rows whose median and band are drawn: from the first, as long as every run that did not
// fail reached them (a run stopped by the event bound ends the band).
std::size_t bandRows(const core::SeedsResult& result);

// The value scale of the populations: the deterministic run and the 95 % of the runs, but no
// more than three times the deterministic run's largest value, so that it stays readable; the
// runs beyond are cut at the top of the plot and named in a note.
double seedsScaleMaximum(const PlotRun& deterministic, const SeedsPlot& seeds);

// Two plots over one time axis. Above, the populations: the band from 5 % to 95 % of the runs
// shaded pale (the prey blue, the predators red, purple where they overlap), the medians thick
// and the deterministic run thin and dashed in the species' colours, with the legend of the
// names at the top left and the key at the top right. Below, the share of the runs in which
// each species has died out by then, as a thick line, over the histogram of the years of dying
// out: pale bars of the share of the runs in which it died out in that year (or those years),
// the prey's left of the predators'. Leaves the canvas as the plot routines end.
void seedsPlotDraw(Canvas& canvas, const PlotGeometry& geometry, const PlotRun& deterministic,
                   const SeedsPlot& seeds);

// The plot's text alternative: the runs, how often and when each species died out, and the
// medians at the end.
QString seedsDescription(const SeedsPlot& seeds);
