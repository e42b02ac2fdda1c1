// SPDX-License-Identifier: GPL-3.0-or-later
// The stochastic run's inline logarithm of 1 − U gives portableLog's bits for every draw: at
// the ends of its range, at the edges of each of portableLog's cases (the binades, the
// reduction to [√2/2, √2), the band near a power of two and the band far from one), and over
// many draws.

#include "core/draw_log.h"
#include "core/portable_math.h"
#include "core/stochastic_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

using namespace core;

std::uint64_t bitsOf(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// 1 − U for the draw U = m · 2⁻⁵³.
double complementOf(std::uint64_t m) {
    return 1 - static_cast<double>(m) * 0x1p-53;
}

TEST(DrawLog, GivesPortableLogsBitsForEveryKindOfDraw) {
    std::vector<double> xs;
    constexpr std::uint64_t kLast = (std::uint64_t{1} << 53) - 1;
    for (const std::uint64_t m : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{2}, kLast,
                                  kLast - 1, kLast / 2, kLast / 2 + 1})
        xs.push_back(complementOf(m));
    // In each binade 2^-j … 2^(1−j) of 1 − U, the draws whose upper mantissa bits hx (the
    // 20 below the exponent) lie at the edges portableLog tests: near 0 and 0xfffff (|f| below
    // 2⁻²⁰), at the reduction's turn 0x6a09c (√2), and at 0x6147a and 0x6b851 (far from one),
    // with lower bits at random, where the edge's two sides would give other bits now and then.
    std::mt19937_64 engine(11);
    for (int j = 1; j <= 53; ++j) {
        for (const std::uint32_t hx : {0x00000u, 0x00001u, 0x00002u, 0x00003u, 0xffffcu, 0xffffdu,
                                       0xffffeu, 0xfffffu, 0x6a09bu, 0x6a09cu, 0x6a09du, 0x61479u,
                                       0x6147au, 0x6147bu, 0x6b850u, 0x6b851u, 0x6b852u}) {
            for (int i = 0; i < 400; ++i) {
                const std::uint64_t low = i == 0 ? 0 : i == 1 ? 0xffffffff : engine() >> 32;
                const std::uint64_t bits = (static_cast<std::uint64_t>(1023 - j) << 52) |
                                           (static_cast<std::uint64_t>(hx) << 32) | low;
                double x;
                std::memcpy(&x, &bits, sizeof x);
                // Only multiples of 2⁻⁵³ are the complement of a draw: the others are rounded
                // down to one.
                const double scaled = std::floor(x * 0x1p53) * 0x1p-53;
                if (scaled > 0)
                    xs.push_back(scaled);
            }
        }
    }
    for (int i = 0; i < 2'000'000; ++i)
        xs.push_back(1 - uniformDraw(engine));
    // Draws below 2⁻³⁰ and so on, where the complement is near 1 and f near 0.
    for (int i = 0; i < 200'000; ++i)
        xs.push_back(complementOf((engine() >> 11) >> (i % 53)));
    for (const double x : xs)
        ASSERT_EQ(bitsOf(logOfDrawComplement(x)), bitsOf(portableLog(x))) << std::hexfloat << x;
}

} // namespace
