// SPDX-License-Identifier: GPL-3.0-or-later
#include "equilibrium.h"

#include "predator_gain.h"

#include <cmath>

// Finds the point where both populations stand still, and the lines on which one of them does. N
// makes predator growth zero, and P then makes prey growth zero: with a = 1, b = 0.1, N = 20 and K
// = 100, P is 10 * 0.8 = 8.
std::optional<Equilibrium> equilibrium(const ParameterSet& p) {
    const double a = p.PreyGrowthRate;
    const double b = p.PredationRate;
    const double N = p.PredatorDeathRate / predatorGain(p);
    // A gain of 0 makes the division infinite or NaN, which this turns into "not found".
    const bool found = std::isfinite(N) && N > 0;
    if (!p.LogisticGrowth) {
        const double P = a / b;
        if (found && std::isfinite(P) && P > 0)
            return Equilibrium{Equilibrium::Kind::Coexistence, N, P};
        return std::nullopt;
    }
    const double K = p.CarryingCapacity;
    if (found && N < K) {
        const double P = (a / b) * (1 - N / K);
        if (std::isfinite(P) && P > 0)
            return Equilibrium{Equilibrium::Kind::Coexistence, N, P};
    }
    // Prey capped at K cannot reach the N that predators need, so prey alone remain.
    if (std::isfinite(K) && K > 0 && (!found || N >= K))
        return Equilibrium{Equilibrium::Kind::PreyOnly, K, 0};
    return std::nullopt;
}

// The three values fit (a / K) * N + b * P = a; without logistic growth the N term vanishes.
PhaseLine preyIsocline(const ParameterSet& p) {
    const double a = p.PreyGrowthRate;
    if (p.LogisticGrowth)
        return {a / p.CarryingCapacity, p.PredationRate, a};
    return {0, p.PredationRate, a};
}

PhaseLine predatorIsocline(const ParameterSet& p) {
    return {predatorGain(p), 0, p.PredatorDeathRate};
}
