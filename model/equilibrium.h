// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parameter_set.h"

#include <optional>

// Where the model's populations stand still, and where each species' growth is zero: the
// landmarks of the phase plane (predators P against prey N). The predator's gain per prey
// eaten g is d, or ε·b with the alternate formulae (selected by PredationEfficiency ≠ 0, as in
// the Euler run).

struct Equilibrium {
    enum class Kind {
        // Both species persist: N* = c/g with P* = a/b, or with logistic growth
        // P* = (a/b)(1 − N*/K).
        Coexistence,
        // With logistic growth and N* = c/g ≥ K the prey cannot feed enough predators: the
        // predators die out and the orbit approaches (K, 0), the prey at its carrying capacity.
        PreyOnly,
    };
    Kind kind = Kind::Coexistence;
    double N = 0;
    double P = 0;
};

// The point the orbits of a run with both species turn around (the classical equations) or
// approach (logistic growth). None where no such point lies in the quadrant N > 0, P ≥ 0 with
// finite coordinates, as for infinite rates.
std::optional<Equilibrium> equilibrium(const ParameterSet& parameters);

// A straight line n·N + p·P = value of the phase plane.
struct PhaseLine {
    double n = 0;
    double p = 0;
    double value = 0;
};

// Where the prey's growth is zero (besides the axis N = 0): P = a/b, or with logistic growth
// the line from (0, a/b) to (K, 0), a·N/K + b·P = a.
PhaseLine preyIsocline(const ParameterSet& parameters);

// Where the predators' growth is zero (besides the axis P = 0): N = c/g.
PhaseLine predatorIsocline(const ParameterSet& parameters);
