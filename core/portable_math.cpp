// SPDX-License-Identifier: GPL-3.0-or-later
#include "portable_math.h"

#include <cstdint>
#include <cstring>
#include <limits>

// Both reduce the argument by a multiple of ln 2 split in two parts, as Sun's freely
// distributable mathematical library does (the exponential by a multiple of ln 2 / 32, with a
// table of 2^(j/32) in pairs of doubles); ln(1 + f) is then Sun's minimax polynomial in
// s = f / (2 + f), and eʳ a short Taylor series.
namespace core {

namespace {

constexpr double kLn2High = 0x1.62e42feep-1;            // ln 2 to 32 bits: k · kLn2High is exact
constexpr double kLn2Low = 0x1.a39ef35793c76p-33;       // the rest of ln 2
constexpr double kInverseLn2 = 0x1.71547652b82fep+0;    // 1 / ln 2
constexpr double kExpOverflow = 0x1.62e42fefa39efp+9;   // ln of the largest double
constexpr double kExpUnderflow = -0x1.74910d52d3051p+9; // ln of half the smallest subnormal
constexpr double kTwoToMinus1000 = 0x1p-1000;

// By memcpy, not std::bit_cast, which the browser edition's C++ library lacks.
std::uint64_t bits(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}
double fromBits(std::uint64_t b) {
    double x;
    std::memcpy(&x, &b, sizeof x);
    return x;
}
// The upper 32 bits without the sign, the unit of the algorithms' range tests.
std::uint32_t highMagnitude(double x) {
    return static_cast<std::uint32_t>(bits(x) >> 32) & 0x7fffffffu;
}
// x · 2ᵏ for x in [½, 2) and k ≥ −1021, exactly, by adding k to the exponent.
double scaled(double x, int k) {
    return fromBits(bits(x) + (static_cast<std::uint64_t>(static_cast<std::int64_t>(k)) << 52));
}

} // namespace

// 2^(j/32) for j = 0 … 31 as the nearest double and the rest.
constexpr double kPowersOfTwo[32][2] = {
    {0x1.0000000000000p+0, 0},
    {0x1.059b0d3158574p+0, 0x1.d73e2a475b465p-55},
    {0x1.0b5586cf9890fp+0, 0x1.8a62e4adc610bp-54},
    {0x1.11301d0125b51p+0, -0x1.6c51039449b3ap-54},
    {0x1.172b83c7d517bp+0, -0x1.19041b9d78a76p-55},
    {0x1.1d4873168b9aap+0, 0x1.e016e00a2643cp-54},
    {0x1.2387a6e756238p+0, 0x1.9b07eb6c70573p-54},
    {0x1.29e9df51fdee1p+0, 0x1.612e8afad1255p-55},
    {0x1.306fe0a31b715p+0, 0x1.6f46ad23182e4p-55},
    {0x1.371a7373aa9cbp+0, -0x1.63aeabf42eae2p-54},
    {0x1.3dea64c123422p+0, 0x1.ada0911f09ebcp-55},
    {0x1.44e086061892dp+0, 0x1.89b7a04ef80d0p-59},
    {0x1.4bfdad5362a27p+0, 0x1.d4397afec42e2p-56},
    {0x1.5342b569d4f82p+0, -0x1.07abe1db13cadp-55},
    {0x1.5ab07dd485429p+0, 0x1.6324c054647adp-54},
    {0x1.6247eb03a5585p+0, -0x1.383c17e40b497p-54},
    {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54},
    {0x1.71f75e8ec5f74p+0, -0x1.16e4786887a99p-55},
    {0x1.7a11473eb0187p+0, -0x1.41577ee04992fp-55},
    {0x1.82589994cce13p+0, -0x1.d4c1dd41532d8p-54},
    {0x1.8ace5422aa0dbp+0, 0x1.6e9f156864b27p-54},
    {0x1.93737b0cdc5e5p+0, -0x1.75fc781b57ebcp-57},
    {0x1.9c49182a3f090p+0, 0x1.c7c46b071f2bep-56},
    {0x1.a5503b23e255dp+0, -0x1.d2f6edb8d41e1p-54},
    {0x1.ae89f995ad3adp+0, 0x1.7a1cd345dcc81p-54},
    {0x1.b7f76f2fb5e47p+0, -0x1.5584f7e54ac3bp-56},
    {0x1.c199bdd85529cp+0, 0x1.11065895048ddp-55},
    {0x1.cb720dcef9069p+0, 0x1.503cbd1e949dbp-56},
    {0x1.d5818dcfba487p+0, 0x1.2ed02d75b3707p-55},
    {0x1.dfc97337b9b5fp+0, -0x1.1a5cd4f184b5cp-54},
    {0x1.ea4afa2a490dap+0, -0x1.e9c23179c2893p-54},
    {0x1.f50765b6e4540p+0, 0x1.9d3e12dd8a18bp-54},
};

double portableExp(double x) {
    const std::uint32_t hx = highMagnitude(x);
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
    // x = (32·m + j) · ln 2 / 32 + r, |r| ≤ ln 2 / 64, where x − k · kLn2High / 32 is exact.
    // k is x · 32 / ln 2 rounded to the nearest integer, which adding 1.5 · 2⁵² leaves in the
    // lowest bits of the sum.
    const double shifted = x * (32 * kInverseLn2) + 0x1.8p52;
    const auto k = static_cast<std::int32_t>(bits(shifted));
    const int m = k >> 5, j = k & 31;
    const double t = shifted - 0x1.8p52;
    const double r = (x - t * (kLn2High / 32)) - t * (kLn2Low / 32);
    // eʳ − 1 = r + r²/2! + … + r⁶/6!, below 0.011 and within a hundredth of an ulp of the
    // result, in two halves that the processor computes side by side; then
    // eˣ = 2ᵐ · 2^(j/32) · eʳ with only the last addition rounding by as much as half an ulp.
    const double r2 = r * r;
    const double series = r + (r2 * (0.5 + r * (1.0 / 6)) +
                               (r2 * r2) * (1.0 / 24 + r * (1.0 / 120) + r2 * (1.0 / 720)));
    const double y = kPowersOfTwo[j][0] + (kPowersOfTwo[j][1] + kPowersOfTwo[j][0] * series);
    return m >= -1021 ? scaled(y, m) : scaled(y, m + 1000) * kTwoToMinus1000;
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
