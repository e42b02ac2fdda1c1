// SPDX-License-Identifier: GPL-3.0-or-later
#include "equilibrium.h"

#include <cmath>

namespace core {

std::optional<Equilibrium> equilibrium(const Parameters& p) {
    const double N = predatorBalancePrey(p);
    const bool found = std::isfinite(N) && N > 0;
    const auto coexistence = [&](double P) -> std::optional<Equilibrium> {
        // Shared by both growth forms: a P that is not finite or not above 0 means there is no
        // coexistence point.
        if (!(std::isfinite(P) && P > 0))
            return std::nullopt;
        return Equilibrium{Equilibrium::Kind::Coexistence, N, P, stabilityAt(p, N, P)};
    };
    if (!logistic(p))
        return found ? coexistence(preyBalancePredators(p, N)) : std::nullopt;
    const double K = preyOnlyCapacity(p);
    // When N < K but P is rejected, control falls through; the next test then fails too, and the
    // result is empty.
    if (found && N < K)
        if (const auto e = coexistence(preyBalancePredators(p, N)))
            return e;
    if (std::isfinite(K) && K > 0 && (!found || N >= K))
        return Equilibrium{Equilibrium::Kind::PreyOnly, K, 0, Stability::Stable};
    return std::nullopt;
}

PhaseLine preyIsocline(const Parameters& p) {
    const double a = harvested(p) ? p.a - p.qN : p.a;
    if (logistic(p))
        return {p.a / p.K, p.b, a};
    return {0, p.b, a};
}

double preyIsoclineAt(const Parameters& p, double N) {
    return preyBalancePredators(p, N);
}

PhaseLine predatorIsocline(const Parameters& p) {
    if (saturating(p))
        return {1, 0, predatorBalancePrey(p)};
    return {predatorGain(p), 0, predatorLosses(p)};
}

} // namespace core
