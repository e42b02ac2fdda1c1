#include "equilibrium.h"

#include <cmath>

namespace core {

std::optional<Equilibrium> equilibrium(const Parameters& p) {
    const double N = predatorBalancePrey(p);
    const bool found = std::isfinite(N) && N > 0;
    if (p.formulation.growth != PreyGrowth::Logistic) {
        const double P = preyBalancePredators(p, N);
        if (found && std::isfinite(P) && P > 0)
            return Equilibrium{Equilibrium::Kind::Coexistence, N, P};
        return std::nullopt;
    }
    if (found && N < p.K) {
        const double P = preyBalancePredators(p, N);
        if (std::isfinite(P) && P > 0)
            return Equilibrium{Equilibrium::Kind::Coexistence, N, P};
    }
    if (std::isfinite(p.K) && p.K > 0 && (!found || N >= p.K))
        return Equilibrium{Equilibrium::Kind::PreyOnly, p.K, 0};
    return std::nullopt;
}

PhaseLine preyIsocline(const Parameters& p) {
    if (p.formulation.growth == PreyGrowth::Logistic)
        return {p.a / p.K, p.b, p.a};
    return {0, p.b, p.a};
}

PhaseLine predatorIsocline(const Parameters& p) {
    return {predatorGain(p), 0, p.c};
}

} // namespace core
