// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errors.h"

#include <cmath>

// Floating-point traps, emulated from values: an operation fails when it makes a NaN from
// operands that are not NaN, makes an infinity from finite operands, divides a finite
// non-zero number by zero, or compares a NaN. Underflow never fails.
namespace fp {

[[noreturn]] inline void raise(FloatErrorKind kind) {
    throw FloatingPointError(kind);
}

inline void checkCompared(double a, double b) {
    if (std::isnan(a) || std::isnan(b))
        raise(FloatErrorKind::InvalidOperation);
}

inline bool less(double a, double b) {
    checkCompared(a, b);
    return a < b;
}
inline bool lessEq(double a, double b) {
    checkCompared(a, b);
    return a <= b;
}
inline bool greater(double a, double b) {
    checkCompared(a, b);
    return a > b;
}
inline bool greaterEq(double a, double b) {
    checkCompared(a, b);
    return a >= b;
}
inline bool equal(double a, double b) {
    checkCompared(a, b);
    return a == b;
}

// The result r of a + b, a - b or a * b, checked.
inline double checked(double r, double a, double b) {
    if (std::isfinite(r))
        return r;
    if (std::isnan(r) && !std::isnan(a) && !std::isnan(b))
        raise(FloatErrorKind::InvalidOperation);
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b))
        raise(FloatErrorKind::Overflow);
    return r;
}

inline double add(double a, double b) {
    return checked(a + b, a, b);
}
inline double sub(double a, double b) {
    return checked(a - b, a, b);
}
inline double mul(double a, double b) {
    return checked(a * b, a, b);
}
inline double div(double a, double b) {
    if (b == 0 && std::isfinite(a) && a != 0)
        raise(FloatErrorKind::DivisionByZero);
    return checked(a / b, a, b);
}

} // namespace fp
