#pragma once

#include "numbers.h"

#include <algorithm>
#include <cmath>

// A plot coordinate from a double: rounded, ties to even. Values far outside the bitmap are
// held at a distance where they still lie outside it, so no conversion can overflow.
inline int plotPixel(double value) {
    constexpr double far = 1e7;
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(roundHalfEven(value), -far, far));
}
