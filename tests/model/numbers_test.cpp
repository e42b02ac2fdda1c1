// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors.h"
#include "locale_scope.h"
#include "numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

namespace {

// One text and what it must give in one language. The name becomes part of the test's name, so it
// must be unique and made of letters and digits.
struct FloatCase {
    const char* name;
    QLocale::Language language;
    const char* text;
    std::optional<double> value; // nullopt: conversion error
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// FloatCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FloatCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" in " << QLocale::languageToString(c.language).toStdString();
}

// The table below runs as the suite Texts/TextToFloat, apart from the plain test that also uses
// the name TextToFloat.
class TextToFloat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(TextToFloat, AcceptsAndRefusesByLocale) {
    const FloatCase& c = GetParam();
    LocaleScope scope{QLocale(c.language)};
    if (c.value) {
        const double v = textToFloat(c.text);
        EXPECT_EQ(v, *c.value);
        // The comparison above takes 0.0 and -0.0 as equal, so the sign is checked by itself.
        EXPECT_EQ(std::signbit(v), std::signbit(*c.value));
    } else {
        EXPECT_THROW(textToFloat(c.text), ConversionError);
    }
}

// A group separator is refused, not skipped: 1,000 in English could also be meant as a decimal
// comma. Too large a number is an error, but too small a one becomes zero. Swedish accepts its own
// form with ×10^ and a true minus sign as well as a plain e, but not a decimal point.
const FloatCase kFloatCases[] = {
    {"SpacesAround", QLocale::English, " 35 ", 35},
    {"DecimalPoint", QLocale::English, "0.55", 0.55},
    {"Exponent", QLocale::English, "1e5", 1e5},
    {"GroupSeparator", QLocale::English, "1,000", std::nullopt},
    {"ForeignDecimalComma", QLocale::English, "0,55", std::nullopt},
    {"TrailingLetter", QLocale::English, "12x", std::nullopt},
    {"OnlySpaces", QLocale::English, "  ", std::nullopt},
    {"BeyondTheRange", QLocale::English, "1e400", std::nullopt},
    {"SmallestSubnormal", QLocale::English, "4.9e-324", 4.9e-324},
    {"BelowTheRange", QLocale::English, "1e-400", 0.0},
    {"NegativeZero", QLocale::English, "-0", -0.0},
    {"InfinitySpelledOut", QLocale::English, "infinity", std::nullopt},
    {"GermanDecimalComma", QLocale::German, "0,55", 0.55},
    {"GermanDecimalPoint", QLocale::German, "0.55", std::nullopt},
    {"GermanGroupSeparator", QLocale::German, "1.000", std::nullopt},
    {"GermanMinusInf", QLocale::German, "-Inf", -std::numeric_limits<double>::infinity()},
    {"SwedishLowercaseExponent", QLocale::Swedish, "2,5e-3", 0.0025},
    {"SwedishTimesTenAsShown", QLocale::Swedish, "2×10^−05", 2e-5},
    {"SwedishDecimalPoint", QLocale::Swedish, "2.5e-3", std::nullopt},
    {"SwedishGroupSeparator", QLocale::Swedish, "1 000", std::nullopt},
    {"EstonianLowercaseExponent", QLocale::Estonian, "1e1", 10},
    {"LithuanianTimesTen", QLocale::Lithuanian, "1×10^1", 10},
};

INSTANTIATE_TEST_SUITE_P(Texts, TextToFloat, ::testing::ValuesIn(kFloatCases),
                         [](const auto& row) { return std::string(row.param.name); });

// NaN has a test of its own because the table compares with ==, which is false for NaN whatever
// the conversion gives.
TEST(TextToFloatNaN, AnyCaseAndSignIsNaN) {
    EXPECT_TRUE(std::isnan(textToFloat("nAn")));
    EXPECT_TRUE(std::isnan(textToFloat("+NaN")));
}

// How a user of a locale types a number: ASCII digits and signs (which every locale takes) or
// the locale's own, always the locale's decimal separator, and an exponent mark.
struct Spelling {
    bool localDigits;
    QString minus, plus, exponent;

    // Rewrites a number given in ASCII, character by character, into this spelling. With the
    // Swedish signs, 2.5e-3 becomes 2,5×10^−3. Characters with no counterpart, such as the x of
    // 12x, are copied so that malformed texts stay malformed.
    QString of(const QLocale& locale, const QString& text) const {
        // Taken as a whole code point because the digits of some scripts lie beyond the 16-bit
        // range and fill two QChars.
        const char32_t zero = localDigits ? locale.zeroDigit().toUcs4().at(0) : U'0';
        QString out;
        for (const QChar c : text) {
            if (c.isDigit()) {
                // Unicode places the ten digits of a script in a row, so the zero plus the digit's
                // value gives the right one: U+0660 plus 3 is U+0663, the Arabic three.
                const char32_t digit = zero + static_cast<char32_t>(c.digitValue());
                out += QString::fromUcs4(&digit, 1);
            } else if (c == u'.') {
                // Replaced even when the digits are ASCII, since a decimal point is refused in a
                // locale that uses a comma.
                out += locale.decimalPoint();
            } else {
                out += c == u'-' ? minus : c == u'+' ? plus : c == u'e' ? exponent : QString(c);
            }
        }
        return out;
    }
};

// Every number text, in every locale Qt knows, reads as the number written or is refused with
// the conversion error; it never becomes another number. A number reads in every spelling: the
// locale's exponent mark (the "×10^" of Swedish, the "اس" of Arabic) as well as "e" and "E" in
// any locale, its signs with their bidirectional marks as well as ASCII ones. An underflowing
// number reads as zero exactly when its twin of the same spelling, whose value is in range,
// reads.
TEST(TextToFloat, EveryLocaleReadsNumbersAsWrittenOrRefusesThem) {
    // A number as written in ASCII and its expected value. The twin has the same shape but fits in
    // a double; it shows whether the locale takes that spelling at all.
    struct Row {
        QString text;
        std::optional<double> value; // nullopt: refused
        QString twin = {};           // for an underflow
    };
    // This is 1e-401 written out without an exponent, so underflow is also tested on plain
    // decimals.
    const QString tiny = "0." + QString(400, u'0') + "1";
    // The rows run from ordinary numbers through underflow, each with its twin, to overflow and
    // malformed texts. The exponent with twenty digits is too large for an integer type and must
    // still give zero, not an error.
    const Row rows[] = {
        {"35", 35},
        {"0.55", 0.55},
        {"-0.5", -0.5},
        {"+7", 7},
        {"-0", -0.0},
        {"1e1", 10},
        {"2.5e-3", 0.0025},
        {"-4e+2", -400},
        {"4.9e-324", 4.9e-324},
        {"1e-400", 0.0, "1e-40"},
        {"-1e-400", -0.0, "-1e-40"},
        {"1e-99999999999999999999", 0.0, "1e-9"},
        {tiny, 0.0, "0.01"},
        {"-" + tiny, -0.0, "-0.01"},
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"12x", std::nullopt},
        {"1.2.3", std::nullopt},
        {"--1", std::nullopt},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
        {"1e1e1", std::nullopt},
        {"1e-4x", std::nullopt},
    };
    // Turns a refusal into an empty value, and checks on the way that the message quotes the text
    // exactly as it was typed. Any other exception ends the test.
    const auto read = [](const QString& text) -> std::optional<double> {
        try {
            return textToFloat(text);
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.message(), QString("\"%1\" is an invalid float").arg(text));
            return std::nullopt;
        }
    };
    // The exact double (the sign of a zero included), or "refused".
    const auto outcome = [](const std::optional<double>& value) {
        // Seventeen significant digits tell any two doubles apart. QString::number ignores the
        // default locale, so the results can be compared as text under any of them.
        return value ? (QString::number(*value, 'g', 17) + (std::signbit(*value) ? " (-)" : ""))
                           .toStdString()
                     : std::string("refused");
    };
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(locales.size(), 300);
    for (const QLocale& locale : locales) {
        LocaleScope scope{locale};
        const Spelling spellings[] = {
            {false, "-", "+", "e"},
            {false, "-", "+", "E"},
            {true, locale.negativeSign(), locale.positiveSign(), locale.exponential()},
        };
        for (const Spelling& spelling : spellings) {
            for (const Row& row : rows) {
                const QString text = spelling.of(locale, row.text);
                const std::optional<double> value = read(text);
                const std::string where = locale.name().toStdString() + " " + text.toStdString();
                // For an underflow the expected result depends on the twin: 1e-400 must read as
                // zero where 1e-40 reads, and must be refused where 1e-40 is refused.
                if (!row.twin.isEmpty()) {
                    const bool twinReads = read(spelling.of(locale, row.twin)).has_value();
                    EXPECT_EQ(outcome(value), twinReads ? outcome(row.value) : "refused") << where;
                } else if (!value) {
                    // A refusal is right just for the rows without a value, so a number in range
                    // has to read in all three spellings.
                    EXPECT_FALSE(row.value) << where << " is refused";
                } else {
                    // For a row without a value the expected side is "refused", so a malformed
                    // text that reads as some number fails here.
                    EXPECT_EQ(outcome(value), outcome(row.value)) << where;
                }
            }
        }
    }
}

// Blanks around the number are allowed. 2147483648 is one more than a 32-bit integer can hold, and
// 1e3 is refused although its value is whole.
TEST(TextToInt, RefusesFractionsAndOverflow) {
    EXPECT_EQ(textToInt(" 20 "), 20);
    EXPECT_EQ(textToInt("-3"), -3);
    for (const char* bad : {"5.0", "2147483648", "1e3", "x"}) {
        SCOPED_TRACE(bad);
        try {
            textToInt(bad);
            ADD_FAILURE() << "no conversion error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.message(), QString("\"%1\" is an invalid integer").arg(bad));
        }
    }
}

// The first four checks expect a decimal point from the locale the test program runs in; the
// German one holds from its declaration to the end. Neither writes group separators, and
// 123456789012.5 keeps all its digits.
TEST(GeneralFormat, FollowsTheLocale) {
    EXPECT_EQ(generalFormat(0.55), "0.55");
    EXPECT_EQ(generalFormat(1000), "1000");
    EXPECT_EQ(generalFormat(0), "0");
    EXPECT_EQ(generalFormat(123456789012.5), "123456789012.5");
    LocaleScope german{QLocale(QLocale::German)};
    EXPECT_EQ(generalFormat(0.028), "0,028");
    EXPECT_EQ(generalFormat(1234567), "1234567");
}

// A tie goes to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
TEST(Rounding, TiesGoToEvenAndLargeValuesAreHandled) {
    const LocaleScope cLocale(QLocale::c()); // the C locale's exponent "e"; en_US writes "E"
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundedText(12.5), "12");
    EXPECT_EQ(roundedText(13.5), "14");
    EXPECT_EQ(roundedText(-2.5), "-2");
    // 9.2e18 is still below 2^63, about 9.22e18, and is written in full; 1e19 is above it and
    // takes the exponent form.
    EXPECT_EQ(roundedText(9.2e18), "9200000000000000000");
    EXPECT_EQ(roundedText(1e19), "1e+19");
    EXPECT_EQ(roundedText(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(roundToInt32Saturated(1234.5), 1234);
    // Values beyond the 32-bit range stop at its ends. NaN lies towards neither end, so it raises
    // an error instead.
    EXPECT_EQ(roundToInt32Saturated(1e300), std::numeric_limits<qint32>::max());
    EXPECT_EQ(roundToInt32Saturated(-1e300), std::numeric_limits<qint32>::min());
    EXPECT_THROW(roundToInt32Saturated(std::nan("")), FloatingPointError);
    // The whole part is cut off, not rounded, and a negative value gives 0.
    EXPECT_EQ(wholePart(499.999), 499);
    EXPECT_EQ(wholePart(-1), 0);
}

} // namespace
