// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_number.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace core {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the text at p begins with the word, in any case.
bool startsWith(const char* p, const char* last, std::string_view word) {
    if (static_cast<std::size_t>(last - p) < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(p[i]) != word[i])
            return false;
    return true;
}

// inf, infinity, nan or nan(letters, digits and _) after the sign, or nullptr.
const char* special(const char* p, const char* last, bool negative, double& value) {
    if (startsWith(p, last, "inf")) {
        value = negative ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
        return p + (startsWith(p, last, "infinity") ? 8 : 3);
    }
    if (!startsWith(p, last, "nan"))
        return nullptr;
    value = std::copysign(std::numeric_limits<double>::quiet_NaN(), negative ? -1.0 : 1.0);
    p += 3;
    if (p == last || *p != '(')
        return p;
    const char* q = p + 1;
    while (q != last && (isDigit(*q) || (lower(*q) >= 'a' && lower(*q) <= 'z') || *q == '_'))
        ++q;
    return q != last && *q == ')' ? q + 1 : p;
}

} // namespace

std::from_chars_result readDecimalPortably(const char* first, const char* last, double& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative)
        ++p;
    double named = 0;
    if (const char* end = special(p, last, negative, named)) {
        value = named;
        return {end, std::errc()};
    }
    // Digits, a full stop and digits, at least one digit in all.
    const char* const digits = p;
    bool nonZero = false;
    int count = 0;
    for (; p != last && isDigit(*p); ++p, ++count)
        nonZero = nonZero || *p != '0';
    const char* point = nullptr;
    if (p != last && *p == '.') {
        point = p++;
        for (; p != last && isDigit(*p); ++p, ++count)
            nonZero = nonZero || *p != '0';
    }
    if (count == 0)
        return {first, std::errc::invalid_argument};
    // An exponent only where a digit follows the e and its sign.
    if (p != last && lower(*p) == 'e') {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-'))
            ++q;
        if (q != last && isDigit(*q)) {
            while (q != last && isDigit(*q))
                ++q;
            p = q;
        }
    }
    std::string text(negative ? "-" : "");
    text.append(digits, p);
    // strtod reads the decimal point of the C locale, which a program may have set to a comma.
    if (point != nullptr)
        text.replace(static_cast<std::size_t>(point - digits) + (negative ? 1 : 0), 1,
                     std::localeconv()->decimal_point);
    const double read = std::strtod(text.c_str(), nullptr);
    if (std::isinf(read) || (read == 0 && nonZero))
        return {p, std::errc::result_out_of_range};
    value = read;
    return {p, std::errc()};
}

std::from_chars_result readDecimal(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    return std::from_chars(first, last, value);
#else
    return readDecimalPortably(first, last, value);
#endif
}

} // namespace core
