// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "series.h"

#include <cstdint>

// The arithmetic of the plots' axes: the scale maximum of a run and the steps between ticks,
// with no drawing. The graph window and the browser edition place their ticks by these.
namespace core {

// The time step between ticks for a period of `years`: 1, 2, 5, 10 or 20.
std::int32_t timeTickStep(std::int32_t years);

// The step after `step` on the time axis: 1, 2, 5, 10, 20 as designed, then 50, 100, 200,
// 250, 500, 1000, 2000, 2500, 5000, 10000, ...
std::int64_t widerTimeTickStep(std::int64_t step);

// The value step between ticks for a scale maximum M: the first of 10, 50, 100, 500, ...
// whose twentyfold reaches M; 0 when there is none (M infinite or NaN).
double valueTickStep(double M);

// The step between value ticks for a scale maximum M and the decimals its labels need:
// valueTickStep(M) from M = 9.5 up, where the designed ticks start to show; below, the first
// of ..., 0.01, 0.02, 0.05, 0.1, 0.2, 0.5 whose twentyfold reaches M. A step of 0 when M is
// not a positive finite number.
struct TickScale {
    double step = 0;
    int decimals = 0;
};
TickScale tickScale(double M);

// The largest sample of a series that holds at least one.
double seriesMax(const Series& values);

// The scale maximum of a run's time plot: the largest value of the species present at the
// start (the predators' alone when there are no prey at the start).
double plotScaleMaximum(const Series& preys, const Series& predators);

} // namespace core
