// SPDX-License-Identifier: GPL-3.0-or-later
// The core's own exp, log and log1p: within their stated error of the extended-precision C
// library's over the ranges the core calls them on and beyond, and the special values and
// the ends of their ranges as the C library gives them.

#include "core/portable_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using namespace core;

constexpr double kInf = std::numeric_limits<double>::infinity();

// |value − exact| in units of the last place of the double nearest the exact value.
double ulps(double value, long double exact) {
    const double nearest = static_cast<double>(exact);
    const double ulp = std::nextafter(std::fabs(nearest), kInf) - std::fabs(nearest);
    return static_cast<double>(std::fabs(static_cast<long double>(value) - exact) / ulp);
}

TEST(PortableMath, WithinTheirErrorOfTheExtendedPrecisionLibrary) {
    std::mt19937_64 engine(7);
    std::uniform_real_distribution<double> unit(0, 1);
    double exp = 0, log = 0, log1p = 0;
    for (int i = 0; i < 200000; ++i) {
        const double u = unit(engine), v = unit(engine);
        // eˣ over every normal result, and near 0; ln over every normal double, and near 1.
        const double x = i % 4 == 0 ? (u - 0.5) * 2 : (u - 0.5) * 1415;
        const double y = i % 4 == 0 ? 1 + (v - 0.5) / 8 : std::ldexp(1 + v, int(u * 2044) - 1022);
        const double z = i % 2 == 0 ? std::ldexp(v, -int(u * 60)) : (u - 0.5) * 1e6;
        exp = std::max(exp, ulps(portableExp(x), std::exp(static_cast<long double>(x))));
        log = std::max(log, ulps(portableLog(y), std::log(static_cast<long double>(y))));
        if (z > -1)
            log1p =
                std::max(log1p, ulps(portableLog1p(z), std::log1p(static_cast<long double>(z))));
    }
    EXPECT_LT(exp, 0.6);
    EXPECT_LT(log, 1);
    EXPECT_LT(log1p, 2.5);
}

TEST(PortableMath, SpecialValuesAndTheEndsOfTheRangesAsTheCLibraryGivesThem) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double largest = std::numeric_limits<double>::max();
    const double smallest = std::numeric_limits<double>::denorm_min();
    const struct {
        const char* name;
        double (*f)(double);
        double x;
    } rows[] = {
        {"exp", portableExp, 0},         {"exp", portableExp, -0.0},
        {"exp", portableExp, 1e-300},    {"exp", portableExp, 709.78},
        {"exp", portableExp, 710},       {"exp", portableExp, -745.2},
        {"exp", portableExp, -708.5},    {"exp", portableExp, kInf},
        {"exp", portableExp, -kInf},     {"exp", portableExp, nan},
        {"log", portableLog, 1},         {"log", portableLog, 0},
        {"log", portableLog, -0.0},      {"log", portableLog, -1},
        {"log", portableLog, smallest},  {"log", portableLog, largest},
        {"log", portableLog, kInf},      {"log", portableLog, nan},
        {"log1p", portableLog1p, 0},     {"log1p", portableLog1p, -0.0},
        {"log1p", portableLog1p, 1e-20}, {"log1p", portableLog1p, -1},
        {"log1p", portableLog1p, -2},    {"log1p", portableLog1p, kInf},
        {"log1p", portableLog1p, nan},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " of " + std::to_string(row.x));
        const double expected = row.name == std::string("exp")   ? std::exp(row.x)
                                : row.name == std::string("log") ? std::log(row.x)
                                                                 : std::log1p(row.x);
        const double got = row.f(row.x);
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(got));
        } else if (expected == 0 || std::isinf(expected) || expected == 1) {
            EXPECT_EQ(got, expected);
            EXPECT_EQ(std::signbit(got), std::signbit(expected));
        } else {
            EXPECT_LE(ulps(got, expected), 1) << got << " against " << expected;
        }
    }
}

} // namespace
