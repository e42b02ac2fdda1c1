// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Number and text in the user's locale (QLocale(), the default locale), and rounding.

// Text to double: blanks around the number are ignored, thousands separators and a
// decimal separator other than the locale's are refused; "inf" and "nan" are accepted in
// any case after an optional sign. Throws ConversionError `"<text>" is an invalid float`.
double textToFloat(const QString& text);

// Text to a signed 32-bit integer. Throws ConversionError `"<text>" is an invalid integer`.
qint32 textToInt(const QString& text);

// The general format: at most 15 significant digits, no trailing zeros, no thousands
// separators, the locale's decimal separator, exponent form for extreme magnitudes.
QString generalFormat(double value);

// Fixed notation with the given number of decimals, without thousands separators.
QString fixedFormat(double value, int decimals);

// Round to the nearest integer, ties to the even neighbour.
double roundHalfEven(double value);

// Round, as a 64-bit integer when the rounded value fits one.
std::optional<qint64> roundToInt64(double value);

// Round(value) as plain decimal digits when it fits a 64-bit integer, else the general
// format of the value (which also covers infinities).
QString roundedText(double value);

// Round to a 32-bit integer, saturating at the bounds of the type. NaN has no integer:
// it raises the invalid-operation error.
qint32 roundToInt32Saturated(double value);

// The whole part (truncation toward zero) of a value known to lie in [0, 2^31).
qint32 wholePart(double value);
