// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"
#include "core/observations.h"
#include "plot.h"
#include "plot_view.h"

#include <cstddef>

// Observed counts on the plots: marks in each species' colour and of a shape of its own, so
// that they stand apart from the curves on a grey page and for a reader who tells blue from red
// badly. On the time plot the prey's are open circles, the predators' open squares; on the
// phase plane an observation of both species is a cross.

// The largest count observed within the period, 0 where there is none.
double observedMaximum(const core::Observations& observed, double years);

// The prey counts on the phase plane's scale: the largest prey and predators observed together.
struct ObservedPair {
    double N = 0;
    double P = 0;
};
ObservedPair observedPairMaximum(const core::Observations& observed, double years);

// The marks on the time plot: time 0 at XLeft, `years` at XRight, 0 at YBottom and M at YTop.
void drawObservedTimeMarks(Canvas& canvas, const PlotGeometry& geometry,
                           const core::Observations& observed, qint32 years, double M);

// The crosses on the phase plane, at (N, P) of each observation of both species, the plane's
// scale being N at XRight and P at YTop, N0 at XLeft and P0 at YBottom (0 but where the orbit
// is fitted); an observation below an axis's start is left out.
void drawObservedPhaseMarks(Canvas& canvas, const PlotGeometry& geometry,
                            const core::Observations& observed, qint32 years, double N, double P,
                            double N0 = 0, double P0 = 0);

// The legend entry "observed", at the legend row `row` of the kept runs' legend: the marks of
// the view and the word. Returns the entry's left edge.
int drawObservedLegend(Canvas& canvas, const PlotGeometry& geometry, std::size_t row,
                       PlotView view);
