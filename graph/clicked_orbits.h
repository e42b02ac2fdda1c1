// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"
#include "phase_plot.h"
#include "plot.h"
#include "plot_run.h"

#include <QPointF>
#include <QString>

#include <optional>
#include <span>

// Runs started by a click in the phase plane, from the clicked point with the run's numbers.
// The plane keeps the latest few; their orbits are drawn over the others, each in its own
// colour with its start marked, on the plane's scale and inside its axes.
constexpr std::size_t kClickedOrbits = 4;

void drawClickedOrbits(Canvas& canvas, const PlotGeometry& geometry, const PhaseScale& scale,
                       std::span<const PlotRun> clicked);

// The populations at a pixel of the phase plane (fractions of pixels included); none outside
// the first quadrant's plot area.
std::optional<QPointF> phaseValuesAt(const PlotGeometry& geometry, const PhaseScale& scale,
                                     QPointF pixel);

// The run's sample nearest to the time at pixel column x of the time plot; none outside the
// period.
std::optional<std::size_t> timeSampleAt(const PlotGeometry& geometry, const PlotRun& run, double x);

// What the pointer shows: "N = 45.2, P = 7.31" in the phase plane, "t = 12.5 years: hare 40.1,
// lynx 9.8" on the time plot.
QString phasePointText(QPointF values);
QString timePointText(const PlotRun& run, std::size_t sample);
