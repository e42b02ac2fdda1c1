// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/float_checks.h"

#include <QString>

#include <stdexcept>

// The run-time errors the program reports. Each ends the handler it arises in and reaches
// the standard error report, which shows message().
class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// A text that does not convert to a number: `"12x" is an invalid float`.
class ConversionError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

using FloatErrorKind = core::FloatErrorKind;

// An emulated floating-point trap, named by the first failing operation.
class FloatingPointError : public ProgramError {
public:
    explicit FloatingPointError(FloatErrorKind kind);
    FloatErrorKind kind() const { return kind_; }

private:
    FloatErrorKind kind_;
};

// While one lives on a thread, the floating-point errors raised there keep their English
// messages, read from no translation: a run made on a thread of its own before the
// application exists, whose failures are made again to be reported, then reads nothing the
// application is still setting up.
class UntranslatedErrors {
public:
    UntranslatedErrors();
    ~UntranslatedErrors();
    UntranslatedErrors(const UntranslatedErrors&) = delete;
    UntranslatedErrors& operator=(const UntranslatedErrors&) = delete;
};

// A help text that cannot be opened or is too large; the message names the file.
class FileOpenError : public ProgramError {
public:
    using ProgramError::ProgramError;
};
