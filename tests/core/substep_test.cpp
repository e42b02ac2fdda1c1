// SPDX-License-Identifier: GPL-3.0-or-later
// The two Euler sub-steps made from the model's terms, the fast one and the checked replay,
// agree to the bit: a run that falls back on the replay goes on exactly where the fast one
// would have been.

#include "core/euler_run.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
#include <tuple>

namespace {

// The rows of kCases and the draws fill this by position, so the order of the fields matters. A
// sub-step moves N and P on in place; the rest stays fixed through a run.
struct State {
    double K, N, P, a, b, c, d, e, dt;
};

struct Formulation {
    const char* name;
    core::Formulation formulation;
};

// N and P are left out because the sub-steps take them, with dt, as arguments of their own.
core::Parameters parametersOf(const Formulation& f, const State& s) {
    return {
        .formulation = f.formulation, .K = s.K, .a = s.a, .b = s.b, .c = s.c, .d = s.d, .e = s.e};
}

// The fast sub-step takes its formulation as a template argument, so visitFormulation turns the
// run-time value into one. Starting from false makes a visit that never calls the lambda fail the
// test.
bool plain(const Formulation& f, State& s) {
    bool finite = false;
    core::visitFormulation(f.formulation, [&]<core::Formulation F>() {
        finite = core::plainSubstep<F>(parametersOf(f, s), s.N, s.P, s.dt);
    });
    return finite;
}

void checked(const Formulation& f, State& s) {
    EXPECT_FALSE(core::checkedSubstep(parametersOf(f, s), s.N, s.P, s.dt));
}

// Seventeen significant digits tell any two finite doubles apart; the bits also show what decimals
// may hide, such as the payload of a NaN.
std::string describe(double v) {
    std::ostringstream text;
    text << std::setprecision(17) << v << " (0x" << std::hex << std::bit_cast<std::uint64_t>(v)
         << ")";
    return text.str();
}

// Runs `substeps` sub-steps through both copies; the first that differs fails.
void expectSameBits(const Formulation& f, const State& start, int substeps) {
    // Each copy goes on from its own result, so a difference in one sub-step is not covered up by
    // the next.
    State fast = start, replay = start;
    for (int j = 0; j < substeps; ++j) {
        EXPECT_TRUE(plain(f, fast)) << "sub-step " << j << " left the finite range";
        checked(f, replay);
        // Compared as bits because == would take 0 and −0 for equal and a NaN for different from
        // itself.
        const bool same =
            std::bit_cast<std::uint64_t>(fast.N) == std::bit_cast<std::uint64_t>(replay.N) &&
            std::bit_cast<std::uint64_t>(fast.P) == std::bit_cast<std::uint64_t>(replay.P);
        if (!same) {
            ADD_FAILURE() << "sub-step " << j << ": N " << describe(fast.N) << " against "
                          << describe(replay.N) << ", P " << describe(fast.P) << " against "
                          << describe(replay.P);
            return;
        }
    }
}

using core::PredatorGain;
using core::PreyGrowth;
const Formulation kFormulations[] = {
    {"Classic", {PreyGrowth::Exponential, PredatorGain::PerPrey}},
    {"Logistic", {PreyGrowth::Logistic, PredatorGain::PerPrey}},
    {"Efficiency", {PreyGrowth::Exponential, PredatorGain::Efficiency}},
    {"LogisticEfficiency", {PreyGrowth::Logistic, PredatorGain::Efficiency}},
};

struct Case {
    const char* name;
    State state;
};

constexpr double kTiny = std::numeric_limits<double>::denorm_min();
constexpr double kMax = std::numeric_limits<double>::max();

// SubnormalIncrements: the prey grow by 0.55 · 1e-300 · 1e-10 = 5.5e-311, a subnormal still large
// enough to change N. NearOverflowPopulations: N·P would be 1e600, past the largest double, so the
// rate has to be multiplied in first: 1e-310 · 1e300 = 1e-10. ClampedToZero: the prey eaten, 1e6 ·
// 5 · 35 · 0.01 = 1.75e6, far exceed the 35 there are.
const Case kCases[] = {
    {"Sample", {1000, 35, 5, 0.55, 0.026, 0.84, 0.028, 1.0769, 4.1666666666666665e-05}},
    {"UnroundedRates", {345.6, 123.456, 78.9, 1.7, 0.0123, 0.321, 0.0456, 0.789, 0.01}},
    {"AboveCapacity", {100, 500, 3, 1, 0.01, 0.5, 0.02, 0.3, 0.003}},
    {"SubnormalPopulations", {1e-300, 3 * kTiny, 1e-310, 0.3, 0.2, 0.7, 0.11, 0.9, 0.01}},
    {"SubnormalRates", {1000, 35, 5, 1e-310, 1e-315, 7 * kTiny, 2e-320, 3e-312, 0.01}},
    {"SubnormalIncrements", {1e308, 1e-300, 1e-300, 0.55, 0.026, 0.84, 0.028, 1.5, 1e-10}},
    {"NearOverflowPopulations", {1e301, 1e300, 1e300, 0.5, 1e-310, 0.84, 1e-310, 1.5, 1e-3}},
    {"LargestPopulation", {kMax, kMax / 1.1, 1e300, 0.01, 1e-320, 0.01, 1e-320, 0.5, 1e-3}},
    {"ClampedToZero", {1000, 35, 5, 0.55, 1e6, 1e6, 0.028, 1.5, 0.01}},
    {"ZeroPopulations", {1000, 0, 0, 0.55, 0.026, 0.84, 0.028, 1.5, 0.01}},
    {"PredatorsOnly", {1000, 0, 5, 0.55, 0.026, 0.84, 0.028, 1.5, 0.01}},
};

class SubstepCopies : public ::testing::TestWithParam<std::tuple<Formulation, Case>> {};

TEST_P(SubstepCopies, AgreeToTheBitOverOneStep) {
    const auto& [f, c] = GetParam();
    // With the Sample row's dt of 1/24000, the 100 sub-steps cover 1/240 of a year.
    expectSameBits(f, c.state, 100);
}

INSTANTIATE_TEST_SUITE_P(Table, SubstepCopies,
                         ::testing::Combine(::testing::ValuesIn(kFormulations),
                                            ::testing::ValuesIn(kCases)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) + "_" +
                                    std::get<1>(row.param).name;
                         });

// Ordinary values from a fixed seed, where any change in the order of the operations shows
// within a few draws.
class SubstepCopiesOnDraws : public ::testing::TestWithParam<Formulation> {};

TEST_P(SubstepCopiesOnDraws, AgreeToTheBit) {
    std::mt19937_64 random(7211);
    // Uniform in the logarithm, so that small magnitudes come up as often as large ones: draw(10,
    // 1e5) falls below 1000 half the time.
    const auto draw = [&](double low, double high) {
        return std::exp(
            std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
    };
    for (int k = 0; k < 2000 && !HasFailure(); ++k) {
        // Braces evaluate their items from left to right, which fixes which draw goes to which
        // field; function arguments would not.
        const State s{draw(10, 1e5),   draw(0.1, 1e4),  draw(0.1, 1e3),
                      draw(1e-3, 5),   draw(1e-4, 0.5), draw(1e-3, 5),
                      draw(1e-4, 0.5), draw(1e-2, 5),   draw(1e-5, 1e-2)};
        SCOPED_TRACE(::testing::Message() << "draw " << k);
        expectSameBits(GetParam(), s, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Draws, SubstepCopiesOnDraws, ::testing::ValuesIn(kFormulations),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
