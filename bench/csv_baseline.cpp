// SPDX-License-Identifier: GPL-3.0-or-later
/* The floor for a CSV export: a plain C-style program that integrates the sample set with the same
   Euler sub-steps and prints the same rows with printf, shortest round-trip digits aside
   (%.17g). The CSV export benchmark compares fauvelin-export --csv against it. */

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    const int years = argc > 1 ? std::atoi(argv[1]) : 20;
    const int steps = years * 240;
    const double a = 0.55, b = 0.026, c = 0.84, d = 0.028;
    const double step = static_cast<double>(years) / steps, dt = step / 100;
    double n = 35, p = 5;
    std::printf("t,prey,predator\n0,35,5\n");
    for (int k = 1; k <= steps; ++k) {
        for (int j = 0; j < 100; ++j) {
            const double dn = ((a - b * p) * n) * dt;
            const double dp = ((d * n - c) * p) * dt;
            n = n + dn < 0 ? 0 : n + dn;
            p = p + dp < 0 ? 0 : p + dp;
        }
        std::printf("%.17g,%.17g,%.17g\n", k * step, n, p);
    }
    return 0;
}
