// SPDX-License-Identifier: GPL-3.0-or-later
#include "axis_scale.h"

#include <cmath>
#include <limits>

namespace core {

// Integer division puts the first change at 25 years: 24 gives n = 1, 25 gives 2, and 60 gives 3,
// which rounds down to a step of 2.
std::int32_t timeTickStep(std::int32_t years) {
    const std::int32_t n = years / 25 + 1;
    if (n <= 2)
        return n;
    if (n <= 3)
        return 2;
    if (n <= 5)
        return 5;
    if (n <= 10)
        return 10;
    return 20;
}

std::int64_t widerTimeTickStep(std::int64_t step) {
    for (std::int64_t s : {1, 2, 5, 10, 20, 50})
        if (s > step)
            return s;
    // Each decade's steps ascend, so the first one above the given step is the next: 200 leads to
    // 250. Multiplying before halving keeps 5 * decade / 2 whole.
    for (std::int64_t decade = 100;; decade *= 10)
        for (std::int64_t s : {decade, 2 * decade, 5 * decade / 2, 5 * decade})
            if (s > step)
                return s;
}

double valueTickStep(double M) {
    // Written as a negation so that NaN is caught too; no comparison with NaN holds, and the loop
    // below would never end.
    if (!(M <= std::numeric_limits<double>::max()))
        return 0;
    double decade = 10;
    for (;;) {
        for (double T : {decade, 5 * decade})
            if (20 * T >= M)
                return T;
        decade *= 10;
    }
}

TickScale tickScale(double M) {
    if (!(M > 0) || !(M <= std::numeric_limits<double>::max()))
        return {};
    if (M >= 9.5)
        return {valueTickStep(M), 0};
    // m · 10^−decimals for m = 5, 2, 1, going down while the twentyfold still reaches M.
    TickScale found{0.5, 1};
    // For M = 3, 0.2 still reaches (20 * 0.2 = 4) but 0.1 does not (2), so the result is 0.2 with
    // one decimal.
    for (int decimals = 1; decimals <= 320; ++decimals) {
        const double decade = std::pow(10.0, decimals);
        for (double m : {5.0, 2.0, 1.0}) {
            const double step = m / decade;
            // For a tiny M the power overflows to infinity and the step becomes 0; the last
            // non-zero step is kept.
            if (!(20 * step >= M) || step == 0)
                return found;
            found = {step, decimals};
        }
    }
    return found;
}

double seriesMax(const Series& values) {
    double result = values[0];
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] > result)
            result = values[i];
    return result;
}

double plotScaleMaximum(const Series& preys, const Series& predators) {
    double M = 0;
    if (preys[0] == 0) {
        M = seriesMax(predators);
    } else {
        M = seriesMax(preys);
        if (predators[0] != 0) {
            const double predatorMax = seriesMax(predators);
            if (predatorMax > M)
                M = predatorMax;
        }
    }
    return M;
}

} // namespace core
