// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/drift.h"
#include "integrator.h"
#include "parameter_set.h"

// How far the Euler run of a parameter set drifts (core/drift.h).
using Drift = core::Drift;
using DriftKind = core::DriftKind;

// Turns a ParameterSet into the core's parameters through modelParameters and hands everything
// else on unchanged, so the formulas stay in core.
inline double conservedQuantity(const ParameterSet& parameters, double N, double P) {
    return core::conservedQuantity(modelParameters(parameters), N, P);
}

// The four series share one type, so the compiler would not notice a swap: prey comes before
// predators, the Euler pair before the accurate one.
inline Drift eulerDrift(const ParameterSet& parameters, const TSimulationValues& Preys,
                        const TSimulationValues& Predators, const TSimulationValues& AccuratePreys,
                        const TSimulationValues& AccuratePredators) {
    return core::eulerDrift(modelParameters(parameters), Preys, Predators, AccuratePreys,
                            AccuratePredators);
}
