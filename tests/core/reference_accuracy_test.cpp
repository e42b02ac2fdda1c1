// SPDX-License-Identifier: GPL-3.0-or-later
// The accurate solution keeps the accuracy it states: against classical Runge–Kutta in
// extended precision with 64 steps a sample, within 1e-13 relative over the sample's 20
// years and 1e-10 over 2000; and as accurate where samples lie a year apart, so that its
// steps are as long as its error control lets them be.

#include "core/reference_solution.h"
#include "independent_rk4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace core;
using independent::relative;
using independent::Rk4;
using independent::rk4;

Parameters sample(std::int32_t years) {
    return {.formulation = {},
            .N0 = 35,
            .P0 = 5,
            .a = 0.55,
            .b = 0.026,
            .c = 0.84,
            .d = 0.028,
            .years = years};
}

TEST(ReferenceAccuracy, WithinItsStatedToleranceOfAnIndependentSolution) {
    Parameters logistic = sample(20);
    logistic.formulation.growth = PreyGrowth::Logistic;
    logistic.K = 200;
    Parameters alternate = sample(20);
    alternate.formulation.gain = PredatorGain::Efficiency;
    alternate.e = 1.0769;
    const struct {
        const char* name;
        Parameters p;
        std::int32_t samplesPerYear;
        double tolerance;
    } rows[] = {
        {"sample, 20 years", sample(20), 240, 1e-13},
        {"logistic, 20 years", logistic, 240, 1e-13},
        {"alternate, 20 years", alternate, 240, 1e-13},
        {"sample, 2000 years", sample(2000), 240, 1e-10},
        {"sample, a sample a year", sample(20), 1, 1e-11},
        {"logistic, a sample a year", logistic, 1, 1e-11},
    };
    if (sizeof(long double) <= sizeof(double))
        GTEST_SKIP() << "no extended precision on this platform";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::int32_t steps = row.p.years * row.samplesPerYear;
        const ReferenceSolution r = referenceSolution(row.p, steps);
        ASSERT_EQ(r.end, ReferenceEnd::Complete);
        const Rk4 exact = rk4(row.p, steps, 64 * 240 / row.samplesPerYear);
        ASSERT_EQ(r.Preys.size(), exact.preys.size());
        double worst = 0;
        for (std::size_t k = 0; k < r.Preys.size(); ++k)
            worst = std::max({worst, relative(r.Preys[k], exact.preys[k]),
                              relative(r.Predators[k], exact.predators[k])});
        EXPECT_LT(worst, row.tolerance);
        RecordProperty(row.name, std::to_string(worst));
        std::printf("%s: worst relative difference %.3g\n", row.name, worst);
    }
}

} // namespace
