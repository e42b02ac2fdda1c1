// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model.h"
#include "series.h"

#include <cstdint>

namespace core {

// An accurate solution of the model's equations, to set beside the Euler run: the same
// equations, of the same formulation, sampled at the Euler run's sample times
// k · (years / Steps).
//
// Method: the Dormand–Prince 5(4) Runge–Kutta pair with adaptive steps, on the logarithms
// u = ln N and v = ln P, each step ending on a sample time. Controlling the error of ln N
// controls the relative error of N: every step keeps the local error of u and v below 1e-12.
// Against classical Runge–Kutta in extended precision with 64 steps a sample, the solution of
// the sample set stays within 1e-13 relative over its 20 years and 1e-10 over 2000 (1e-11 over
// 20 years with a sample a year, where the steps are as long as the error allows). In logarithms a
// population can never become negative, so no clamp is needed: an exact solution of the equations
// never reaches 0 from above. A species whose initial population is 0 stays exactly 0; a negative
// initial population has no logarithm, and the solution ends at once (OutOfRange).

enum class ReferenceEnd {
    Complete,
    // A population of the solution grows beyond the largest double, or a rate or an
    // initial value is not a finite number: the series stop at the last sample that holds.
    OutOfRange,
    // The solution needs more steps than a run may take (rates so large that the
    // populations change many times within one sample).
    TooManySteps,
};

struct ReferenceSolution {
    Series Preys;     // sample k belongs to the time k · (Years / Steps)
    Series Predators; // the same length as Preys
    ReferenceEnd end = ReferenceEnd::Complete;
};

// The Runge–Kutta steps a solution may take by default, rejected ones included: about a
// second of computing.
constexpr std::int64_t kReferenceMaxSteps = 5'000'000;

// The solution at Steps + 1 samples (sample 0 the initial state). It never throws: where the
// solution cannot be continued the series stop, every sample they hold being accurate, and
// end says why. Steps < 1 gives the initial sample alone.
ReferenceSolution referenceSolution(const Parameters& parameters, std::int32_t Steps,
                                    std::int64_t maxSteps = kReferenceMaxSteps);

} // namespace core
