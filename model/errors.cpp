// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors.h"

#include <QCoreApplication>

namespace {

struct FloatingPointErrors {
    Q_DECLARE_TR_FUNCTIONS(FloatingPointErrors)
};

QString floatErrorMessage(FloatErrorKind kind) {
    switch (kind) {
    case FloatErrorKind::Overflow:
        return FloatingPointErrors::tr("Floating point overflow");
    case FloatErrorKind::DivisionByZero:
        return FloatingPointErrors::tr("Floating point division by zero");
    case FloatErrorKind::InvalidOperation:
        break;
    }
    return FloatingPointErrors::tr("Invalid floating point operation");
}

} // namespace

FloatingPointError::FloatingPointError(FloatErrorKind kind)
    : ProgramError(floatErrorMessage(kind)), kind_(kind) {}
