#include "errors.h"
#include "locale_scope.h"
#include "numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(TextToFloat, AcceptsAndRefusesByLocale) {
    struct Case {
        QLocale::Language language;
        const char* text;
        std::optional<double> value; // nullopt: conversion error
    };
    const Case cases[] = {
        {QLocale::English, " 35 ", 35},
        {QLocale::English, "0.55", 0.55},
        {QLocale::English, "1e5", 1e5},
        {QLocale::English, "1,000", std::nullopt},
        {QLocale::English, "0,55", std::nullopt},
        {QLocale::English, "12x", std::nullopt},
        {QLocale::English, "  ", std::nullopt},
        {QLocale::English, "1e400", std::nullopt},
        {QLocale::English, "4.9e-324", 4.9e-324},
        {QLocale::English, "1e-400", 0.0},
        {QLocale::English, "-0", -0.0},
        {QLocale::English, "infinity", std::nullopt},
        {QLocale::German, "0,55", 0.55},
        {QLocale::German, "0.55", std::nullopt},
        {QLocale::German, "1.000", std::nullopt},
        {QLocale::German, "-Inf", -std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases) {
        LocaleScope scope{QLocale(c.language)};
        if (c.value) {
            const double v = textToFloat(c.text);
            EXPECT_EQ(v, *c.value) << c.text;
            EXPECT_EQ(std::signbit(v), std::signbit(*c.value)) << c.text;
        } else {
            EXPECT_THROW(textToFloat(c.text), ConversionError) << c.text;
        }
    }
    EXPECT_TRUE(std::isnan(textToFloat("nAn")));
    EXPECT_TRUE(std::isnan(textToFloat("+NaN")));
}

TEST(TextToInt, RefusesFractionsAndOverflow) {
    EXPECT_EQ(textToInt(" 20 "), 20);
    EXPECT_EQ(textToInt("-3"), -3);
    for (const char* bad : {"5.0", "2147483648", "1e3", "x"}) {
        try {
            textToInt(bad);
            ADD_FAILURE() << bad;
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
