// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/reference_solution.h"
#include "integrator.h"
#include "parameter_set.h"

#include <QString>
#include <QtGlobal>

// The accurate solution of a parameter set (core/reference_solution.h) and its messages.
using ReferenceEnd = core::ReferenceEnd;
using ReferenceSolution = core::ReferenceSolution;
using core::kReferenceMaxSteps;

inline ReferenceSolution referenceSolution(const ParameterSet& parameters, qint32 Steps,
                                           qint64 maxSteps = kReferenceMaxSteps) {
    return core::referenceSolution(modelParameters(parameters), Steps, maxSteps);
}

// What the end of a solution means, translated; empty when Complete. endTime is the time of
// the last sample the series hold.
QString referenceEndMessage(ReferenceEnd end, double endTime);
