#pragma once

#include "core/equilibrium.h"
#include "parameter_set.h"

#include <optional>

// The phase plane's landmarks of a parameter set (core/equilibrium.h).
using Equilibrium = core::Equilibrium;
using PhaseLine = core::PhaseLine;

inline std::optional<Equilibrium> equilibrium(const ParameterSet& parameters) {
    return core::equilibrium(modelParameters(parameters));
}
inline PhaseLine preyIsocline(const ParameterSet& parameters) {
    return core::preyIsocline(modelParameters(parameters));
}
inline PhaseLine predatorIsocline(const ParameterSet& parameters) {
    return core::predatorIsocline(modelParameters(parameters));
}
