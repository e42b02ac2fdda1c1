// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors.h"

#include <QCoreApplication>

namespace {

// Picks the message for each kind of floating-point error and builds the exception from it. A
// per-thread count, raised and lowered by UntranslatedErrors, decides whether the text is used as
// it stands or looked up in the translations.
struct FloatingPointErrors {
    Q_DECLARE_TR_FUNCTIONS(FloatingPointErrors)
};

// The UntranslatedErrors alive on this thread.
thread_local int untranslated = 0;

QString floatErrorMessage(FloatErrorKind kind) {
    // The macro only marks the literal for translation; its context must match the struct's name
    // or tr finds nothing.
    const char* text = QT_TRANSLATE_NOOP("FloatingPointErrors", "Invalid floating point operation");
    switch (kind) {
    case FloatErrorKind::Overflow:
        text = QT_TRANSLATE_NOOP("FloatingPointErrors", "Floating point overflow");
        break;
    case FloatErrorKind::DivisionByZero:
        text = QT_TRANSLATE_NOOP("FloatingPointErrors", "Floating point division by zero");
        break;
    case FloatErrorKind::InvalidOperation:
        break;
    }
    return untranslated > 0 ? QString::fromLatin1(text) : FloatingPointErrors::tr(text);
}

} // namespace

FloatingPointError::FloatingPointError(FloatErrorKind kind)
    : ProgramError(floatErrorMessage(kind)), kind_(kind) {}

// Counting rather than setting a flag lets these objects nest: the end of an inner one leaves the
// outer in force.
UntranslatedErrors::UntranslatedErrors() {
    ++untranslated;
}

UntranslatedErrors::~UntranslatedErrors() {
    --untranslated;
}
