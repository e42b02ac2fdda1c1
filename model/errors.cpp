#include "errors.h"

namespace {

QString floatErrorMessage(FloatErrorKind kind) {
    switch (kind) {
    case FloatErrorKind::Overflow:
        return QStringLiteral("Floating point overflow");
    case FloatErrorKind::DivisionByZero:
        return QStringLiteral("Floating point division by zero");
    case FloatErrorKind::InvalidOperation:
        break;
    }
    return QStringLiteral("Invalid floating point operation");
}

} // namespace

FloatingPointError::FloatingPointError(FloatErrorKind kind)
    : ProgramError(floatErrorMessage(kind)), kind_(kind) {}
