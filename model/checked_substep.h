// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fp_checks.h"

// The arithmetic of plainSubstep with every operation checked, in the order of the formulas:
// the error of a sub-step is named by its first failing operation. Where nothing fails, N and
// P end bit for bit as plainSubstep leaves them; where something does, they are unchanged.
inline void checkedSubstep(bool logistic, bool efficiency, double K, double& N, double& P, double a,
                           double b, double c, double d, double e, double dt) {
    using namespace fp;
    const double dN = logistic ? mul(mul(sub(mul(sub(1, div(N, K)), a), mul(b, P)), N), dt)
                               : mul(mul(sub(a, mul(b, P)), N), dt);
    const double dP = efficiency ? mul(mul(sub(mul(mul(e, b), N), c), P), dt)
                                 : mul(mul(sub(mul(d, N), c), P), dt);
    double n = add(N, dN);
    if (less(n, 0))
        n = 0;
    double p = add(P, dP);
    if (less(p, 0))
        p = 0;
    N = n;
    P = p;
}
