// SPDX-License-Identifier: GPL-3.0-or-later
// The native time of the run the browser edition's benchmark repeats in WebAssembly: the
// sample's Euler run over 2000 years, the median of 9, in milliseconds on one line.

#include "core/euler_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

int main() {
    const core::Parameters sample{
        .N0 = 35, .P0 = 5, .a = 0.55, .b = 0.026, .c = 0.84, .d = 0.028, .years = 2000};
    std::vector<double> times;
    for (int i = 0; i < 9; ++i) {
        core::Series t, preys, predators;
        const auto started = std::chrono::steady_clock::now();
        core::runEuler(sample, sample.years * 240, t, preys, predators);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count());
    }
    std::nth_element(times.begin(), times.begin() + 4, times.end());
    std::printf("%.3f\n", times[4]);
}
