// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"
#include "core/observations.h"
#include "kept_run.h"
#include "plot.h"
#include "plot_run.h"

#include <functional>
#include <span>

// The phase plane of a run: the predators P (upwards) against the prey N (to the right), on
// the time plot's geometry, from 0 to the largest value of each.

// A run has a phase plane when both species are present at its start.
bool hasPhasePlane(const PlotRun& run);

// Where a phase plane of the current run puts the values N and P, the scale covering the
// current run, the kept runs with a phase plane, and the marked equilibrium.
struct PhaseScale {
    double N = 1;  // the prey at XRight
    double P = 1;  // the predators at YTop
    double N0 = 0; // the prey at XLeft
    double P0 = 0; // the predators at YBottom
};
PhaseScale phaseScale(const PlotRun& current, std::span<const KeptRun> kept);

// The scale fitted to what it covers ("Fit the orbit"): each axis starts at the smallest value
// of the runs, the reference and the equilibrium on it, rounded down to a multiple of the tick
// step of its range (axis_ticks.h), or at 0 where that is not above 0.
PhaseScale fittedPhaseScale(const PlotRun& current, std::span<const KeptRun> kept,
                            const PlotRun* reference);

// The pixel of (N, P) on that scale.
QPoint phasePoint(const PlotGeometry& geometry, const PhaseScale& scale, double N, double P);

// The orbit's pixels in the order of time, each once where the orbit stays in it.
PointList orbitPixels(const PlotGeometry& geometry, const PhaseScale& scale, const PlotRun& run);

// A long orbit is mapped to pixels in parts side by side: orbitParts(samples) of them, part k
// from sample orbitPartStart(samples, k) to the next part's start. orbitInParts has
// part(k, from, to, pixels) append the pixels of the samples [from, to), each once where
// samples after one another share it, and joins the parts where they meet: the orbit's pixels
// as one pass through its samples gives them.
std::size_t orbitParts(std::size_t samples);
std::size_t orbitPartStart(std::size_t samples, std::size_t k);
using OrbitPart =
    std::function<void(std::size_t k, std::size_t from, std::size_t to, PointList& pixels)>;
PointList orbitInParts(std::size_t samples, const OrbitPart& part);

// The phase plane of `current` over the kept runs that have one: both axes with ticks and
// labels (axis_ticks.h) and the species names as their titles; the zero-growth lines of both
// species, thin and dashed; the kept orbits, paler and dashed; the current orbit with the time
// plot's pen width, its start marked and arrowheads along it in the direction of time; the
// equilibrium of the model (model/equilibrium.h) marked and labelled; the legend of the kept
// runs. A run without a phase plane gets a cleared bitmap with a note saying so. Leaves pen
// width 1, a solid pen and clDefault colours, as GraphDrawCurves does. A reference (the
// accurate solution of the current run) is drawn thin, dashed and dark grey over the current
// orbit, with its legend entry, the
// scale covering it too. Observations of both species are crosses over it all, with their
// legend entry last, the scale covering them.
// What the interactive phase plane adds: the direction field (direction_field.h) under the
// orbits, the clicked orbits (clicked_orbits.h) over them; and "Fit the orbit", the plane drawn
// on the fitted scale: an axis that does not start at 0 is broken near the origin and its title
// says where it starts.
struct PhaseExtras {
    bool directionField = false;
    std::span<const PlotRun> clicked;
    bool fitOrbit = false;
    const core::Observations* observed = nullptr;
};
void phasePlaneDraw(Canvas& canvas, const PlotGeometry& geometry, const PlotRun& current,
                    std::span<const KeptRun> kept = {}, const PlotRun* reference = nullptr,
                    const PhaseExtras& extras = {});

// The scale phasePlaneDraw draws on: phaseScale covering the reference and the observations
// too, or with `fitOrbit` fittedPhaseScale.
PhaseScale phasePlaneScale(const PlotRun& current, std::span<const KeptRun> kept,
                           const PlotRun* reference, bool fitOrbit = false,
                           const core::Observations* observed = nullptr);
