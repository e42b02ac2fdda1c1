// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <optional>

// Floating-point traps, emulated from values: an operation fails when it makes a NaN from
// operands that are not NaN, makes an infinity from finite operands, divides a finite
// non-zero number by zero, or compares a NaN. Underflow never fails. Failures are values;
// the layers above turn them into the program's messages.
namespace core {

enum class FloatErrorKind { Overflow, DivisionByZero, InvalidOperation };

using FloatFailure = std::optional<FloatErrorKind>;

// The failure of an operation that gave r from the operands a and b (+, − or ×), if any.
inline FloatFailure operationFailure(double r, double a, double b) {
    if (std::isfinite(r))
        return std::nullopt;
    if (std::isnan(r) && !std::isnan(a) && !std::isnan(b))
        return FloatErrorKind::InvalidOperation;
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b))
        return FloatErrorKind::Overflow;
    return std::nullopt;
}

// The failure of a / b, if any: a division by zero before anything its result shows.
inline FloatFailure divisionFailure(double a, double b) {
    if (b == 0 && std::isfinite(a) && a != 0)
        return FloatErrorKind::DivisionByZero;
    return operationFailure(a / b, a, b);
}

inline FloatFailure comparisonFailure(double a, double b) {
    if (std::isnan(a) || std::isnan(b))
        return FloatErrorKind::InvalidOperation;
    return std::nullopt;
}

// The arithmetic of the model's formulas, one rounded double operation each. Formulas are
// written once, as templates over the arithmetic, and made with either of the two below.
struct PlainArithmetic {
    static double add(double a, double b) { return a + b; }
    static double sub(double a, double b) { return a - b; }
    static double mul(double a, double b) { return a * b; }
    static double div(double a, double b) { return a / b; }
    static bool less(double a, double b) { return a < b; }
};

// The same operations with every one checked: the first that fails is kept, the later
// ones compute on as the plain ones do.
class CheckedArithmetic {
public:
    double add(double a, double b) { return keep(a + b, operationFailure(a + b, a, b)); }
    double sub(double a, double b) { return keep(a - b, operationFailure(a - b, a, b)); }
    double mul(double a, double b) { return keep(a * b, operationFailure(a * b, a, b)); }
    double div(double a, double b) { return keep(a / b, divisionFailure(a, b)); }
    bool less(double a, double b) {
        keep(0, comparisonFailure(a, b));
        return a < b;
    }
    // Records a failure found outside the operations above.
    void fail(FloatErrorKind kind) { keep(0, kind); }

    const FloatFailure& failure() const { return first_; }

private:
    double keep(double r, FloatFailure failure) {
        if (failure && !first_)
            first_ = failure;
        return r;
    }
    FloatFailure first_;
};

} // namespace core
