// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/equilibrium.h"
#include "parameter_set.h"

#include <optional>

// The phase plane's landmarks of a parameter set (core/equilibrium.h).
using Equilibrium = core::Equilibrium;
using PhaseLine = core::PhaseLine;
using Stability = core::Stability;

inline std::optional<Equilibrium> equilibrium(const ParameterSet& parameters) {
    return core::equilibrium(modelParameters(parameters));
}
inline PhaseLine preyIsocline(const ParameterSet& parameters) {
    return core::preyIsocline(modelParameters(parameters));
}
inline PhaseLine predatorIsocline(const ParameterSet& parameters) {
    return core::predatorIsocline(modelParameters(parameters));
}
inline double preyIsoclineAt(const ParameterSet& parameters, double N) {
    return core::preyIsoclineAt(modelParameters(parameters), N);
}
inline std::optional<double> criticalCapacity(const ParameterSet& parameters) {
    return core::criticalCapacity(modelParameters(parameters));
}

// Whether the set uses saturating predation or harvesting, whose phase planes say how the
// orbits behave near the equilibrium.
inline bool usesAddedModels(const ParameterSet& parameters) {
    return parameters.SaturatingPredation || parameters.Harvesting;
}
