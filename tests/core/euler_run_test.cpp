// SPDX-License-Identifier: GPL-3.0-or-later
// The Euler run of the core: populations that a sub-step takes below 0 are set to 0, however
// little below; a failing sample is returned as a value, the series holding the samples
// before it.

#include "core/euler_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace core;

TEST(EulerRun, APopulationJustBelowZeroIsSetToZero) {
    // One sub-step of dt = 1 whose increment takes a population to a value in (−1, 0): an
    // overshoot of less than one animal.
    const struct {
        const char* name;
        double N, P, b, c;
        bool preyClamped;
    } rows[] = {
        {"prey overshoot of a quarter", 0.5, 1.5, 1, 0, true},
        {"prey overshoot of a millionth", 1, 1.000001, 1, 0, true},
        {"predator overshoot of a half", 1, 1, 0, 1.5, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Parameters p{.formulation = {}, .a = 0, .b = row.b, .c = row.c, .d = 0};
        double N = row.N, P = row.P;
        EXPECT_TRUE(plainSubstep<Formulation{}>(p, N, P, 1));
        double n = row.N, q = row.P;
        EXPECT_FALSE(checkedSubstep(p, n, q, 1));
        if (row.preyClamped) {
            EXPECT_EQ(N, 0.0);
            EXPECT_EQ(n, 0.0);
        } else {
            EXPECT_EQ(P, 0.0);
            EXPECT_EQ(q, 0.0);
        }
        EXPECT_FALSE(std::signbit(N) || std::signbit(P));
    }
}

TEST(EulerRun, AFailingSampleIsReturnedWithTheSamplesBeforeIt) {
    // The prey grow alone by e^600 a year: the third year leaves the doubles.
    const Parameters p{.formulation = {}, .N0 = 1, .P0 = 0, .a = 600, .c = 1, .d = 1, .years = 5};
    Series t, n, q;
    const FloatFailure failure = runEuler(p, 5, t, n, q);
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, FloatErrorKind::Overflow);
    EXPECT_EQ(t.size(), n.size());
    EXPECT_EQ(q.size(), n.size());
    EXPECT_GE(n.size(), 1u);
    EXPECT_LT(n.size(), 6u);
    EXPECT_TRUE(std::isfinite(n.back()));
}

} // namespace
