// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model.h"

#include <cmath>
#include <cstdint>
#include <vector>

// A second method for the accurate solution's tests: classical Runge–Kutta of order 4 on N
// and P themselves, in extended precision, with the equations written out here, sharing
// nothing with the method under test.
namespace independent {

struct Rk4 {
    std::vector<long double> preys, predators;
};
// m steps between samples.
inline Rk4 rk4(const core::Parameters& p, std::int32_t steps, int m) {
    const long double a = p.a, b = p.b, c = p.c, K = p.K;
    const bool logistic = p.formulation.growth == core::PreyGrowth::Logistic;
    const long double g = p.formulation.gain == core::PredatorGain::Efficiency
                              ? static_cast<long double>(p.e) * b
                              : static_cast<long double>(p.d);
    const auto f = [&](long double N, long double P, long double& dN, long double& dP) {
        dN = (logistic ? (1 - N / K) * a - b * P : a - b * P) * N;
        dP = (g * N - c) * P;
    };
    const long double h = static_cast<long double>(p.years) / steps / m;
    long double N = p.N0, P = p.P0;
    Rk4 out{{N}, {P}};
    for (std::int32_t k = 1; k <= steps; ++k) {
        for (int j = 0; j < m; ++j) {
            long double n1, p1, n2, p2, n3, p3, n4, p4;
            f(N, P, n1, p1);
            f(N + h / 2 * n1, P + h / 2 * p1, n2, p2);
            f(N + h / 2 * n2, P + h / 2 * p2, n3, p3);
            f(N + h * n3, P + h * p3, n4, p4);
            N += h / 6 * (n1 + 2 * n2 + 2 * n3 + n4);
            P += h / 6 * (p1 + 2 * p2 + 2 * p3 + p4);
        }
        out.preys.push_back(N);
        out.predators.push_back(P);
    }
    return out;
}

inline double relative(double value, long double exact) {
    return static_cast<double>(std::fabs((value - exact) / exact));
}

} // namespace independent
