#include "errors.h"
#include "locale_scope.h"
#include "numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

namespace {

struct FloatCase {
    const char* name;
    QLocale::Language language;
    const char* text;
    std::optional<double> value; // nullopt: conversion error
};

void PrintTo(const FloatCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" in " << QLocale::languageToString(c.language).toStdString();
}

class TextToFloat : public ::testing::TestWithParam<FloatCase> {};

TEST_P(TextToFloat, AcceptsAndRefusesByLocale) {
    const FloatCase& c = GetParam();
    LocaleScope scope{QLocale(c.language)};
    if (c.value) {
        const double v = textToFloat(c.text);
        EXPECT_EQ(v, *c.value);
        EXPECT_EQ(std::signbit(v), std::signbit(*c.value));
    } else {
        EXPECT_THROW(textToFloat(c.text), ConversionError);
    }
}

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
};

INSTANTIATE_TEST_SUITE_P(Texts, TextToFloat, ::testing::ValuesIn(kFloatCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TextToFloatNaN, AnyCaseAndSignIsNaN) {
    EXPECT_TRUE(std::isnan(textToFloat("nAn")));
    EXPECT_TRUE(std::isnan(textToFloat("+NaN")));
}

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

TEST(GeneralFormat, FollowsTheLocale) {
    EXPECT_EQ(generalFormat(0.55), "0.55");
    EXPECT_EQ(generalFormat(1000), "1000");
    EXPECT_EQ(generalFormat(0), "0");
    EXPECT_EQ(generalFormat(123456789012.5), "123456789012.5");
    LocaleScope german{QLocale(QLocale::German)};
    EXPECT_EQ(generalFormat(0.028), "0,028");
    EXPECT_EQ(generalFormat(1234567), "1234567");
}

TEST(Rounding, TiesGoToEvenAndLargeValuesAreHandled) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundedText(12.5), "12");
    EXPECT_EQ(roundedText(13.5), "14");
    EXPECT_EQ(roundedText(-2.5), "-2");
    EXPECT_EQ(roundedText(9.2e18), "9200000000000000000");
    EXPECT_EQ(roundedText(1e19), "1e+19");
    EXPECT_EQ(roundedText(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(roundToInt32Saturated(1234.5), 1234);
    EXPECT_EQ(roundToInt32Saturated(1e300), std::numeric_limits<qint32>::max());
    EXPECT_EQ(roundToInt32Saturated(-1e300), std::numeric_limits<qint32>::min());
    EXPECT_THROW(roundToInt32Saturated(std::nan("")), FloatingPointError);
    EXPECT_EQ(wholePart(499.999), 499);
    EXPECT_EQ(wholePart(-1), 0);
}

} // namespace
