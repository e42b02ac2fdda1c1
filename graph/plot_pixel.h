// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "numbers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

// A plot coordinate from a double: rounded, ties to even. Values far outside the bitmap are
// held at a distance where they still lie outside it, so no conversion can overflow.
inline int plotPixel(double value) {
    constexpr double far = 1e7;
    if (std::isnan(value))
        return 0;
    // Within ±2^52, adding and then taking away 2^52 leaves the nearest integer, ties to
    // even, as std::nearbyint does in the default rounding mode; inline, for the curves'
    // hundreds of thousands of points.
    const double held = std::clamp(value, -far, far);
    if constexpr (FLT_EVAL_METHOD != 0)
        return static_cast<int>(roundHalfEven(held)); // sums kept in wider registers
    constexpr double shift = 4503599627370496.0;
    const double rounded = held >= 0 ? (held + shift) - shift : (held - shift) + shift;
    return static_cast<int>(rounded);
}
