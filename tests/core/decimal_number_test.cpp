// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own reading of decimal numbers, the one the browser edition uses, against the
// C++ library's std::from_chars: the same bits, the same end and the same error for every text,
// in the C locale and in one whose decimal point is a comma.

#include "core/decimal_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Reads the same texts with std::from_chars and core::readDecimalPortably and compares the end,
// the error and the value. texts() builds the list once and expectSame judges one text at a time,
// so a failure names its text. Values are compared by their bits, since == would call 0 and −0
// equal and a NaN unlike itself. The C locale belongs to the whole process: the first test changes
// it and sets it to "C" at its end. The second test gives core::readDecimal one text at the bottom
// of the double range.
std::uint64_t bits(double x) {
    std::uint64_t b = 0;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// Texts at the edges: the halfway cases, the range's ends, every form the grammar has and the
// near misses that end early.
const char* const kEdges[] = {"0",
                              "-0",
                              "0.0",
                              "00012",
                              "1.",
                              ".5",
                              "-.5",
                              ".",
                              "-",
                              "",
                              "+1",
                              "--1",
                              "1.2.3",
                              "1e",
                              "1e+",
                              "1e-",
                              "1E5",
                              "1e+5",
                              "1e-5",
                              "1e5x",
                              "e5",
                              "1,5",
                              " 1",
                              "1 ",
                              "0x10",
                              "1_000",
                              "inf",
                              "-INF",
                              "Infinity",
                              "infinit",
                              "nan",
                              "-NaN",
                              "nan(abc_1)",
                              "nan(",
                              "nan()",
                              "nan(a b)",
                              "9007199254740993",
                              "9007199254740993.0000000000000000001",
                              "9007199254740992.9999999999999999999",
                              "2.2250738585072011e-308",
                              "2.2250738585072014e-308",
                              "4.9406564584124654e-324",
                              "2.4703282292062327e-324",
                              "2.4703282292062328e-324",
                              "1e-324",
                              "1e-400",
                              "0e-400",
                              "0e999",
                              "1.7976931348623157e308",
                              "1.7976931348623158e308",
                              "1.7976931348623159e308",
                              "1e309",
                              "-1e309",
                              "123456789012345678901234567890e-10",
                              "0.1",
                              "0.3",
                              "47.2",
                              "1e22",
                              "1e23",
                              "8.589973e9",
                              "2.2250738585072012e-308",
                              "1e-320"};

void expectSame(const std::string& text) {
    const char* const first = text.data();
    const char* const last = first + text.size();
    // Both begin with the same number, so a refused text must leave both at 42.25: a reader that
    // wrote 0 for "." would fail the comparison of bits below.
    double library = 42.25, own = 42.25; // a value either leaves as it was
    const std::from_chars_result expected = std::from_chars(first, last, library);
    const std::from_chars_result got = core::readDecimalPortably(first, last, own);
    EXPECT_EQ(got.ptr - first, expected.ptr - first) << '"' << text << '"';
    EXPECT_EQ(got.ec, expected.ec) << '"' << text << '"';
    // 0 against −0 fails here. Two NaNs may differ in their payload but not in their sign, which
    // "-NaN" puts to the test.
    EXPECT_TRUE(bits(own) == bits(library) || (std::isnan(own) && std::isnan(library) &&
                                               std::signbit(own) == std::signbit(library)))
        << '"' << text << "\": " << own << " against " << library;
}

// The edges, then texts of random digits, full stops and exponents across the whole range, and
// the shortest texts of random doubles.
std::vector<std::string> texts() {
    std::vector<std::string> out(std::begin(kEdges), std::end(kEdges));
    std::mt19937_64 random(20261225);
    // Gives 0 to n − 1; n must be above 0, as it is the divisor.
    const auto below = [&random](int n) {
        return static_cast<int>(random() % static_cast<unsigned>(n));
    };
    for (int i = 0; i < 100000; ++i) {
        std::string t = below(4) == 0 ? "-" : "";
        // Two texts in three have 1 to 18 digits, the third 1 to 40, which is more than a 64-bit
        // integer can hold.
        const int digits = 1 + below(below(3) == 0 ? 40 : 18);
        // Runs from −1 to digits, and both ends mean no full stop, as k never reaches them. With 3
        // digits, 0 puts the stop before the first digit, 1 and 2 put it inside, −1 and 3 leave it
        // out.
        const int point = below(digits + 2) - 1;
        for (int k = 0; k < digits; ++k) {
            if (k == point)
                t += '.';
            t += static_cast<char>('0' + below(10));
        }
        // Two texts in three get an exponent, up to 339 either way, so that some overflow and some
        // underflow.
        if (below(3) != 0)
            t += (below(2) ? "e" : "E") +
                 std::string(below(3) == 0 ? "-"
                             : below(2)    ? "+"
                                           : "") +
                 std::to_string(below(340));
        out.push_back(t);
    }
    for (int i = 0; i < 50000; ++i) {
        double x = 0;
        // Any 64 bits make a double, so these include subnormal numbers and, where the exponent
        // bits are all ones, infinities and NaNs.
        const std::uint64_t b = random();
        std::memcpy(&x, &b, sizeof x);
        char buffer[40];
        // to_chars writes no terminating null, so the string ends at the returned pointer. The
        // longest shortest form has 24 characters, as in -2.2250738585072014e-308, so 40 are
        // enough.
        out.emplace_back(buffer, std::to_chars(buffer, buffer + sizeof buffer, x).ptr);
    }
    return out;
}

TEST(DecimalNumber, ReadsAsTheCppLibraryReadsInEveryLocale) {
    const std::vector<std::string> all = texts();
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        // The comma locale where the system has it.
        if (std::setlocale(LC_ALL, locale) == nullptr)
            continue;
        SCOPED_TRACE(locale);
        for (const std::string& text : all)
            expectSame(text);
    }
    std::setlocale(LC_ALL, "C");
}

TEST(DecimalNumber, TheProgramReadsWithTheLibrarysOwnWhereItHasOne) {
    // Just above half of the least subnormal number, about 4.94e-324, so it rounds up to that
    // number, whose bits are 1. Ending in 7 instead of 8 it would round to 0.
    const std::string text = "2.4703282292062328e-324";
    double value = 0;
    const std::from_chars_result read =
        core::readDecimal(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(read.ptr, text.data() + text.size());
    EXPECT_EQ(bits(value), 1u);
}

} // namespace
