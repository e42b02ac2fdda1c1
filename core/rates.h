// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "euler_run.h"
#include "float_checks.h"
#include "model.h"

#include <utility>

namespace core {

// The right-hand side of the equations at (N, P): dN/dt and dP/dt, in individuals a year, made
// by the Euler run's own increments over one year.
inline std::pair<double, double> rates(const Parameters& p, double N, double P) {
    double dN = 0;
    double dP = 0;
    visitFormulation(p.formulation, [&]<Formulation F>() {
        PlainArithmetic ops;
        const Substep<F, PlainArithmetic> step(p, ops);
        step.increments(N, P, 1.0, dN, dP);
    });
    return {dN, dP};
}

} // namespace core
