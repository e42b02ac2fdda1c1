// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>

// Reading a decimal number with a full stop, whatever the locale, to the same bits and with
// the same end and error as std::from_chars of a double: the C++ library's own where it has
// one (the browser edition's has not), else the program's.
namespace core {

// As std::from_chars(first, last, value) in its general format: an optional minus sign, then
// digits with an optional full stop and exponent, or inf, infinity, nan or nan(…) in any case;
// the value correctly rounded, left as it was where the text is no number or the number lies
// beyond a double (result_out_of_range: too large, or a non-zero number that rounds to 0).
std::from_chars_result readDecimal(const char* first, const char* last, double& value);

// The program's own reading, the one readDecimal uses where the C++ library has none: the
// same grammar checked here, the digits then rounded by the C library's strtod with the
// C locale's decimal point in place of the full stop.
std::from_chars_result readDecimalPortably(const char* first, const char* last, double& value);

} // namespace core
