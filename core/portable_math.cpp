// SPDX-License-Identifier: GPL-3.0-or-later
#include "portable_math.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <utility>

// Both reduce the argument by a multiple of ln 2 split in two parts, as Sun's freely
// distributable mathematical library does; ln(1 + f) is then its minimax polynomial in
// s = f / (2 + f), and eʳ its Taylor series summed with exact pairs of doubles.
namespace core {

namespace {

constexpr double kLn2High = 0x1.62e42feep-1;            // ln 2 to 32 bits: k · kLn2High is exact
constexpr double kLn2Low = 0x1.a39ef35793c76p-33;       // the rest of ln 2
constexpr double kInverseLn2 = 0x1.71547652b82fep+0;    // 1 / ln 2
constexpr double kExpOverflow = 0x1.62e42fefa39efp+9;   // ln of the largest double
constexpr double kExpUnderflow = -0x1.74910d52d3051p+9; // ln of half the smallest subnormal
constexpr double kTwoToMinus1000 = 0x1p-1000;

std::uint64_t bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}
double fromBits(std::uint64_t b) {
    return std::bit_cast<double>(b);
}
// The upper 32 bits without the sign, the unit of the algorithms' range tests.
std::uint32_t highMagnitude(double x) {
    return static_cast<std::uint32_t>(bits(x) >> 32) & 0x7fffffffu;
}
// a + b as the rounded sum and its rounding error, exactly (Knuth's two-sum).
std::pair<double, double> twoSum(double a, double b) {
    const double sum = a + b;
    const double bPart = sum - a;
    return {sum, (a - (sum - bPart)) + (b - bPart)};
}
// a · b as the rounded product and its rounding error, exactly, without a fused multiply-add:
// each factor split in two halves of 26 bits whose products are exact (Veltkamp and Dekker).
std::pair<double, double> split(double a) {
    const double c = 0x1p27 + 1;
    const double big = c * a;
    const double high = big - (big - a);
    return {high, a - high};
}
std::pair<double, double> twoProduct(double a, double b) {
    const double product = a * b;
    const auto [aHigh, aLow] = split(a);
    const auto [bHigh, bLow] = split(b);
    return {product, ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
}
// x · 2ᵏ for x in [½, 2] and k ≥ −1021, exactly, by adding k to the exponent.
double scaled(double x, int k) {
    return fromBits(bits(x) + (static_cast<std::uint64_t>(static_cast<std::int64_t>(k)) << 52));
}

} // namespace

double portableExp(double x) {
    const std::uint32_t hx = highMagnitude(x);
    const bool negative = bits(x) >> 63;
    if (hx >= 0x40862e42u) { // |x| ≥ 709.78, or not finite
        if (x != x)
            return x + x;
        if (x > kExpOverflow)
            return std::numeric_limits<double>::infinity();
        if (x < kExpUnderflow)
            return 0;
    }
    if (hx < 0x3e300000u) // |x| < 2⁻²⁸
        return 1 + x;
    // x = k · ln 2 + r, |r| ≤ ½ ln 2: x − k · kLn2High is exact, and r = hi − lo is carried
    // as the pair rh + rl that holds it exactly.
    const int k = static_cast<int>(kInverseLn2 * x + (negative ? -0.5 : 0.5));
    const double t = k;
    const double hi = x - t * kLn2High;
    const double lo = t * kLn2Low;
    const auto [rh, rl] = twoSum(hi, -lo);
    // eʳ = 1 + rh + rh²/2 + (rh³/3! + … + rh¹³/13!) + rl·(1 + rh): the first three terms as
    // exact pairs, the rest (below 0.008) in plain doubles, so that only the last addition
    // rounds by as much as half an ulp.
    double tail = 1.0 / 6227020800; // 1/13!
    for (const double inverse : {1.0 / 479001600, 1.0 / 39916800, 1.0 / 3628800, 1.0 / 362880,
                                 1.0 / 40320, 1.0 / 5040, 1.0 / 720, 1.0 / 120, 1.0 / 24, 1.0 / 6})
        tail = inverse + rh * tail;
    const auto [square, squareError] = twoProduct(rh, rh);
    const auto [one, oneError] = twoSum(1, rh);
    const auto [sum, sumError] = twoSum(one, 0.5 * square);
    const double low =
        oneError + sumError + 0.5 * squareError + rh * rh * rh * tail + rl * (1 + rh);
    const double y = sum + low;
    return k >= -1021 ? scaled(y, k) : scaled(y, k + 1000) * kTwoToMinus1000;
}

double portableLog(double x) {
    constexpr double Lg1 = 0x1.5555555555593p-1, Lg2 = 0x1.999999997fa04p-2,
                     Lg3 = 0x1.2492494229359p-2, Lg4 = 0x1.c71c51d8e78afp-3,
                     Lg5 = 0x1.7466496cb03dep-3, Lg6 = 0x1.39a09d078c69fp-3,
                     Lg7 = 0x1.2f112df3e5244p-3;
    if (x != x)
        return x + x;
    if (x == 0)
        return -std::numeric_limits<double>::infinity();
    if (x < 0)
        return std::numeric_limits<double>::quiet_NaN();
    if (x == std::numeric_limits<double>::infinity())
        return x;
    int k = 0;
    if (x < std::numeric_limits<double>::min()) { // subnormal: scaled up by 2⁵⁴, exactly
        k -= 54;
        x *= 0x1p54;
    }
    std::uint32_t hx = static_cast<std::uint32_t>(bits(x) >> 32);
    k += static_cast<int>(hx >> 20) - 1023;
    hx &= 0x000fffffu;
    // x = 2ᵏ · (1 + f) with 1 + f in [√2 / 2, √2).
    const std::uint32_t i = (hx + 0x95f64u) & 0x100000u;
    x = fromBits((static_cast<std::uint64_t>(hx | (i ^ 0x3ff00000u)) << 32) |
                 (bits(x) & 0xffffffffu));
    k += static_cast<int>(i >> 20);
    const double f = x - 1;
    const double dk = k;
    if ((0x000fffffu & (2 + hx)) < 3) { // |f| < 2⁻²⁰
        if (f == 0)
            return k == 0 ? 0 : dk * kLn2High + dk * kLn2Low;
        const double R = f * f * (0.5 - 0.33333333333333333 * f);
        return k == 0 ? f - R : dk * kLn2High - ((R - dk * kLn2Low) - f);
    }
    const double s = f / (2 + f);
    const double z = s * s;
    const double w = z * z;
    const double t1 = w * (Lg2 + w * (Lg4 + w * Lg6));
    const double t2 = z * (Lg1 + w * (Lg3 + w * (Lg5 + w * Lg7)));
    const double R = t2 + t1;
    const bool farFromOne =
        (static_cast<std::int32_t>(hx - 0x6147au) | static_cast<std::int32_t>(0x6b851u - hx)) > 0;
    if (farFromOne) {
        const double hfsq = 0.5 * f * f;
        return k == 0 ? f - (hfsq - s * (hfsq + R))
                      : dk * kLn2High - ((hfsq - (s * (hfsq + R) + dk * kLn2Low)) - f);
    }
    return k == 0 ? f - s * (f - R) : dk * kLn2High - ((s * (f - R) - dk * kLn2Low) - f);
}

double portableLog1p(double x) {
    // ln(1 + x) = ln u · x / (u − 1) with u = 1 + x rounded: the quotient corrects for the
    // rounding of u (Kahan's way).
    const double u = 1 + x;
    if (u == 1 || x != x || x == std::numeric_limits<double>::infinity())
        return u == 1 ? x : x + x;
    return portableLog(u) * (x / (u - 1));
}

} // namespace core
