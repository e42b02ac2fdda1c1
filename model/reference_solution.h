// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "integrator.h"
#include "parameter_set.h"

#include <QString>
#include <QtGlobal>

// An accurate solution of the model's equations, to set beside the Euler run: the same
// equations (logistic growth and the alternate formulae as the set says, the alternate
// predator equation selected by PredationEfficiency ≠ 0 as in the Euler run), sampled at the
// Euler run's sample times k · (Years / Steps).
//
// Method: the Dormand–Prince 5(4) Runge–Kutta pair with adaptive steps, on the logarithms
// u = ln N and v = ln P, each step ending on a sample time. Controlling the error of ln N
// controls the relative error of N: every step keeps the local error of u and v below 1e-12.
// Against classical Runge–Kutta in extended precision with 64 steps a sample, the solution of
// the sample set stays within 1e-13 relative over its 20 years and 1e-10 over 2000. In logarithms a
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
    TSimulationValues Preys;     // sample k belongs to the time k · (Years / Steps)
    TSimulationValues Predators; // the same length as Preys
    ReferenceEnd end = ReferenceEnd::Complete;
};

// The Runge–Kutta steps a solution may take by default, rejected ones included: about a
// second of computing.
constexpr qint64 kReferenceMaxSteps = 5'000'000;

// The solution at Steps + 1 samples (sample 0 the initial state). It never throws: where the
// solution cannot be continued the series stop, every sample they hold being accurate, and
// end says why. Steps < 1 gives the initial sample alone.
ReferenceSolution referenceSolution(const ParameterSet& parameters, qint32 Steps,
                                    qint64 maxSteps = kReferenceMaxSteps);

// What the end of a solution means, as a plain English source text; empty when Complete.
// endTime is the time of the last sample the series hold.
QString referenceEndMessage(ReferenceEnd end, double endTime);
