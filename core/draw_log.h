// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstring>

// The logarithm of the stochastic run's waiting times, inline in its event loop.
namespace core {

// ln x for x = 1 − U, U a draw in [0, 1) of 53 bits: x in [2⁻⁵³, 1], a normal double. The
// same operations as portableLog in the same order, and so the same bits, less its tests of
// arguments that such an x never is (NaN, 0, negative, subnormal, infinite), and with its two
// forms for k = 0 and k ≠ 0 written as the second alone: with k = 0 its terms in k are +0 and
// a − (b − c) is −((b − c) − a) to the bit, so that the loop does not branch on whether the
// draw is below 1 − √2/2. tests/core/draw_log_test.cpp holds it to portableLog.
// Inline even at -O2, where the compilers would call it: the call spills the loop's registers.
[[gnu::always_inline]] inline double logOfDrawComplement(double x) {
    constexpr double Lg1 = 0x1.5555555555593p-1, Lg2 = 0x1.999999997fa04p-2,
                     Lg3 = 0x1.2492494229359p-2, Lg4 = 0x1.c71c51d8e78afp-3,
                     Lg5 = 0x1.7466496cb03dep-3, Lg6 = 0x1.39a09d078c69fp-3,
                     Lg7 = 0x1.2f112df3e5244p-3;
    constexpr double kLn2High = 0x1.62e42feep-1;
    constexpr double kLn2Low = 0x1.a39ef35793c76p-33;
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    std::uint32_t hx = static_cast<std::uint32_t>(bits >> 32);
    int k = static_cast<int>(hx >> 20) - 1023;
    hx &= 0x000fffffu;
    // x = 2ᵏ · (1 + f) with 1 + f in [√2 / 2, √2).
    const std::uint32_t i = (hx + 0x95f64u) & 0x100000u;
    const std::uint64_t reduced =
        (static_cast<std::uint64_t>(hx | (i ^ 0x3ff00000u)) << 32) | (bits & 0xffffffffu);
    std::memcpy(&x, &reduced, sizeof x);
    k += static_cast<int>(i >> 20);
    const double f = x - 1;
    const double dk = k;
    if ((0x000fffffu & (2 + hx)) < 3) [[unlikely]] { // |f| < 2⁻²⁰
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
        return dk * kLn2High - ((hfsq - (s * (hfsq + R) + dk * kLn2Low)) - f);
    }
    return dk * kLn2High - ((s * (f - R) - dk * kLn2Low) - f);
}

} // namespace core
