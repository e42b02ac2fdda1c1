// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/float_checks.h"
#include "errors.h"

// The emulated floating-point traps of core/float_checks.h as the program's exceptions: each
// operation throws FloatingPointError when it fails. For the rules and conversions of the
// panel; the model's runs take their failures as values.
namespace fp {

[[noreturn]] inline void raise(FloatErrorKind kind) {
    throw FloatingPointError(kind);
}

inline void raiseIf(const core::FloatFailure& failure) {
    if (failure)
        raise(*failure);
}

inline bool less(double a, double b) {
    raiseIf(core::comparisonFailure(a, b));
    return a < b;
}
inline bool lessEq(double a, double b) {
    raiseIf(core::comparisonFailure(a, b));
    return a <= b;
}
inline bool greater(double a, double b) {
    raiseIf(core::comparisonFailure(a, b));
    return a > b;
}
inline bool greaterEq(double a, double b) {
    raiseIf(core::comparisonFailure(a, b));
    return a >= b;
}
inline bool equal(double a, double b) {
    raiseIf(core::comparisonFailure(a, b));
    return a == b;
}

inline double add(double a, double b) {
    raiseIf(core::operationFailure(a + b, a, b));
    return a + b;
}
inline double sub(double a, double b) {
    raiseIf(core::operationFailure(a - b, a, b));
    return a - b;
}
inline double mul(double a, double b) {
    raiseIf(core::operationFailure(a * b, a, b));
    return a * b;
}
inline double div(double a, double b) {
    raiseIf(core::divisionFailure(a, b));
    return a / b;
}

} // namespace fp
