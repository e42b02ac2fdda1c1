// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

// The arithmetic of one Euler sub-step without any check, shared by the integrator and its
// benchmark. Returns whether both increments are finite: when they are (and the state was
// finite), no operation of the sub-step can have failed.
template <bool Logistic, bool Efficiency>
inline bool plainSubstep(double K, double& N, double& P, double a, double b, double c, double d,
                         double e, double dt) {
    double dN;
    if constexpr (Logistic)
        dN = ((((1 - (N / K)) * a) - (b * P)) * N) * dt;
    else
        dN = (((a - (b * P)) * N) * dt);
    double dP;
    if constexpr (Efficiency)
        dP = (((((e * b) * N) - c) * P) * dt);
    else
        dP = ((((d * N) - c) * P) * dt);
    N = N + dN;
    if (N < 0)
        N = 0;
    P = P + dP;
    if (P < 0)
        P = 0;
    // Infinite or NaN increments make the sum so; a finite pair that overflows only in the
    // sum costs an exact replay, nothing more.
    return std::isfinite(dN + dP);
}
