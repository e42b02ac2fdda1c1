// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model.h"

#include <optional>

// Where the model's populations stand still, and where each species' growth is zero: the
// landmarks of the phase plane (predators P against prey N).
namespace core {

struct Equilibrium {
    enum class Kind {
        // Both species persist: the predators' births balance their deaths at N*, the prey's
        // growth balances what the predators eat at P*.
        Coexistence,
        // With logistic growth and N* ≥ K the prey cannot feed enough predators: the
        // predators die out and the orbit approaches (K, 0), the prey at its carrying capacity.
        PreyOnly,
    };
    Kind kind = Kind::Coexistence;
    double N = 0;
    double P = 0;
    // How orbits near it behave (Coexistence; the prey alone always settle).
    Stability stability = Stability::Stable;
};

// The point the orbits of a run with both species turn around (the classical equations) or
// approach (logistic growth). None where no such point lies in the quadrant N > 0, P ≥ 0 with
// finite coordinates, as for infinite rates.
std::optional<Equilibrium> equilibrium(const Parameters& parameters);

// A straight line n·N + p·P = value of the phase plane.
struct PhaseLine {
    double n = 0;
    double p = 0;
    double value = 0;
};

// Where the prey's growth is zero (besides the axis N = 0) without saturating predation:
// P = a/b, or with logistic growth the line from (0, a/b) to (K, 0), a·N/K + b·P = a; with
// harvesting a − q_N in place of a. With saturating predation it is a curve, preyIsoclineAt.
PhaseLine preyIsocline(const Parameters& parameters);

// The predators on the prey's zero-growth line at N prey, for every formulation.
double preyIsoclineAt(const Parameters& parameters, double N);

// Where the predators' growth is zero (besides the axis P = 0): g·N = c, or N = N* with the
// added settings. Its value is not finite where the predators cannot grow at any N.
PhaseLine predatorIsocline(const Parameters& parameters);

} // namespace core
