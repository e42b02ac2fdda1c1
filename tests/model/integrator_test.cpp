// SPDX-License-Identifier: GPL-3.0-or-later
#include "errors.h"
#include "fp_checks.h"
#include "integrator.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Parallel series: index i is the same moment in all three.
struct Series3 {
    TSimulationValues times, preys, predators;
};

// The defaults are the rates of the worked example, so a test names only what it changes.
// Designated initialisers must follow the order of declaration here. A capacity of 0 does no harm
// while logistic is false, but with logistic growth it is a divisor.
struct Rates {
    bool logistic = false;
    double prey0 = 35, predator0 = 5, capacity = 0, a = 0.55, b = 0.026, c = 0.84, d = 0.028, e = 0;
    qint32 years = 20;
};

// There are 240 steps to a year, so samples lie 1/240 year apart and 20 years give 4800 steps and
// 4801 samples, the initial one included.
Series3 run(const Rates& r) {
    Series3 out;
    RunModel(r.logistic, r.prey0, r.predator0, r.capacity, r.a, r.b, r.c, r.d, r.e, r.years * 240,
             r.years, out.times, out.preys, out.predators);
    return out;
}

// Only FloatingPointError is caught; another exception goes on to the test framework. When the
// action throws nothing, ADD_FAILURE has already failed the test, so the Overflow returned after
// it cannot make a row that expects Overflow pass.
FloatErrorKind errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const FloatingPointError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no floating-point error";
    return FloatErrorKind::Overflow;
}

// The comparisons are exact on purpose: regrouping the arithmetic in the integrator, even into a
// form that is equal on paper, can change the last bit and fail here. The sizes are asserted first
// because the lines below index up to 4800. Index 240 is the end of year 1, index 4800 the end of
// year 20.
TEST(RunModel, ReproducesTheWorkedExampleToTheLastBit) {
    const Series3 r = run(Rates{});
    ASSERT_EQ(r.times.size(), 4801u);
    ASSERT_EQ(r.preys.size(), 4801u);
    ASSERT_EQ(r.predators.size(), 4801u);
    EXPECT_EQ(r.times[0], 0.0);
    EXPECT_EQ(r.preys[0], 35.0);
    EXPECT_EQ(r.predators[0], 5.0);
    EXPECT_EQ(r.times[1], 0.004166666666666667);
    EXPECT_EQ(r.preys[1], 35.06129758143931);
    EXPECT_EQ(r.predators[1], 5.00293521427188);
    EXPECT_EQ(r.times[240], 1.0);
    EXPECT_EQ(r.preys[240], 52.15430449647888);
    EXPECT_EQ(r.predators[240], 7.238276422518705);
    EXPECT_EQ(r.times[4800], 20.0);
    EXPECT_EQ(r.preys[4800], 30.746901369085798);
    EXPECT_EQ(r.predators[4800], 4.87817043060183);
    EXPECT_EQ(SeriesMax(r.preys), 68.46485036808188);
    EXPECT_EQ(SeriesMin(r.preys), 9.633243025321423);
    EXPECT_EQ(SeriesMax(r.predators), 56.82299666234071);
    EXPECT_EQ(SeriesMin(r.predators), 4.875221560021224);
}

// The step is 1/240/100 year, one of the 100 sub-steps between two samples. Prey gain (0.55 −
// 0.026·5)·35 = 14.7 a year, times the step 0.0006125. Predators gain (0.028·35 − 0.84)·5 = 0.7 a
// year, times the step 0.0000291667. Both changes start from the old N and P: feeding the new N
// into the predator equation would give a different P.
TEST(IntegrateStep, FirstSubStepOfTheWorkedExample) {
    double N = 35, P = 5;
    IntegrateStep(false, 0, N, P, 0.55, 0.026, 0.84, 0.028, 0, 4.1666666666666665e-05);
    EXPECT_EQ(N, 35.0006125);
    EXPECT_EQ(P, 5.000029166666667);
}

// 5 · 240 + 1 = 1201 samples. The times must equal the whole years exactly, so rounding errors
// piling up from step to step would show.
TEST(RunModel, ShortestPeriodHasWholeYearsAtEveryStride) {
    const Series3 r = run(Rates{.years = 5});
    ASSERT_EQ(r.times.size(), 1201u);
    for (int y = 0; y <= 5; ++y)
        EXPECT_EQ(r.times[240 * y], y);
}

// The vectors arrive holding 50 · 240 + 1 = 12001 samples. A run that appended to them, or
// overwrote only the front, would fail the size check.
TEST(RunModel, ReplacesEarlierSamples) {
    Series3 r = run(Rates{.years = 50});
    RunModel(false, 35, 5, 0, 0.55, 0.026, 0.84, 0.028, 0, 1200, 5, r.times, r.preys, r.predators);
    EXPECT_EQ(r.preys.size(), 1201u);
    EXPECT_EQ(r.preys, run(Rates{.years = 5}).preys);
}

// The loop repeats by hand the 100 sub-steps that lead to the first sample, with the operations
// grouped as the integrator needs them for an exact match. The last check is looser, within 1 %,
// because Euler steps use the growth at the start of each sub-step and so stay slightly below the
// true exponential.
TEST(RunModel, PreyOnlyGrowsExponentiallyWithoutLogisticGrowth) {
    const Series3 r = run(Rates{.prey0 = 10, .predator0 = 0, .a = 0.3, .b = 0, .c = 0, .d = 0});
    double N = 10;
    for (int i = 0; i < 100; ++i)
        N = N + (((0.3 - (0 * 0.0)) * N) * (1.0 / 240 / 100));
    EXPECT_EQ(r.preys[1], N);
    for (double p : r.predators)
        ASSERT_EQ(p, 0.0);
    EXPECT_NEAR(r.preys.back(), 10 * std::exp(0.3 * 20), 0.01 * r.preys.back());
}

class LogisticPrey : public ::testing::TestWithParam<double> {};

// With a = 1 and 20 years, the gap to the capacity shrinks by about e^-20, some 2e-9. Starting
// from 10, the exact solution ends about 2e-6 below 100, inside the tolerance of 1e-5.
TEST_P(LogisticPrey, MovesSteadilyTowardsCapacity) {
    const double prey0 = GetParam();
    const Series3 r = run(Rates{.logistic = true,
                                .prey0 = prey0,
                                .predator0 = 0,
                                .capacity = 100,
                                .a = 1,
                                .b = 0,
                                .c = 0,
                                .d = 0});
    // Index of the first sample that moves the wrong way. The loop starts at 1, so 0 can stand for
    // none, and it stops at the first find to report one failure, not thousands. Equal neighbours
    // pass, since close to the capacity a step may be too small to change the value.
    std::size_t wrongWay = 0;
    for (std::size_t i = 1; i < r.preys.size() && wrongWay == 0; ++i)
        if (prey0 < 100 ? r.preys[i] < r.preys[i - 1] : r.preys[i] > r.preys[i - 1])
            wrongWay = i;
    EXPECT_EQ(wrongWay, 0u) << "first sample moving away from the capacity";
    EXPECT_NEAR(r.preys.back(), 100, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(FromEitherSide, LogisticPrey, ::testing::Values(10.0, 500.0),
                         [](const auto& row) {
                             // Test names may hold only letters, digits and underscores, so the
                             // starting value is turned into a word.
                             return row.param < 100 ? std::string("BelowCapacity")
                                                    : std::string("AboveCapacity");
                         });

// N / inf is 0 for a finite N, which leaves the growth rate unreduced. The whole series are
// compared for equality, so the logistic path must not add even a rounding error.
TEST(RunModel, InfiniteCapacityBehavesLikeTheClassicalPreyEquation) {
    const Series3 logistic = run(Rates{.logistic = true, .capacity = inf});
    const Series3 classical = run(Rates{});
    EXPECT_EQ(logistic.preys, classical.preys);
    EXPECT_EQ(logistic.predators, classical.predators);
}

// The death rate keeps its default of 0.84. The fall is strict from each sample to the next, and
// the end value is about 2.5e-7.
TEST(RunModel, PredatorOnlyDecaysAndPreyStaysZero) {
    const Series3 r = run(Rates{.prey0 = 0, .a = 0, .b = 0, .d = 0});
    for (std::size_t i = 0; i < r.preys.size(); ++i) {
        ASSERT_EQ(r.preys[i], 0.0);
        if (i > 0) {
            ASSERT_LT(r.predators[i], r.predators[i - 1]);
        }
    }
    EXPECT_NEAR(r.predators.back(), 5 * std::exp(-0.84 * 20), 1e-3);
}

TEST(RunModel, ClampedPopulationStaysZero) {
    // A predation rate this large drives N + dN below 0 in the first sub-step.
    const Series3 r = run(Rates{.b = 1e6});
    // The first sub-step alone would change N by about (0.55 − 5,000,000) · 35 / 24000, or −7292,
    // far below zero. From 0 there is no way back, because prey growth is proportional to N, and
    // the predators then only die.
    EXPECT_EQ(r.preys[1], 0.0);
    for (std::size_t i = 1; i < r.preys.size(); ++i)
        ASSERT_EQ(r.preys[i], 0.0);
    EXPECT_LT(r.predators.back(), r.predators[1]);
}

TEST(RunModel, AlternateFormulationUsesEfficiencyTimesPredation) {
    // ε·b with ε = d / b is not d to the bit, but the runs agree closely.
    const Series3 alt = run(Rates{.d = 0, .e = 0.028 / 0.026});
    const Series3 classical = run(Rates{});
    EXPECT_NEAR(alt.preys.back(), classical.preys.back(), 1e-6);
    double N = 35, P = 5;
    // Here d is 0 and the efficiency 2, so the gain is 2 · 0.026 = 0.052: P grows by (1.82 − 0.84)
    // · 5 · 0.01 = 0.049, to about 5.049.
    IntegrateStep(false, 0, N, P, 0.55, 0.026, 0.84, 0, 2.0, 0.01);
    EXPECT_EQ(P, 5 + (((((2.0 * 0.026) * 35) - 0.84) * 5) * 0.01));
}

// Sample 0 is the initial state, so a failure in step k leaves samples 0 to k − 1, which is k of
// them. The series must stay equally long: a step that fails halfway stores nothing. Each sub-step
// multiplies N by about 1.0042, and the product 100 · N leaves the range of a double once N passes
// about 1.8e306, so the run gets through a good number of steps before it fails.
TEST(RunModel, OverflowInStepKLeavesKSamples) {
    Series3 r;
    EXPECT_EQ(errorOf([&] {
                  RunModel(false, 1e300, 0, 0, 100, 0, 0, 0, 0, 1200, 5, r.times, r.preys,
                           r.predators);
              }),
              FloatErrorKind::Overflow);
    const std::size_t k = r.times.size();
    EXPECT_GT(k, 1u);
    EXPECT_EQ(r.preys.size(), k);
    EXPECT_EQ(r.predators.size(), k);
    EXPECT_TRUE(std::isfinite(r.preys.back()));
    // The step after the last stored sample is the one that overflows.
    double N = r.preys.back(), P = 0;
    EXPECT_EQ(errorOf([&] {
                  // One stored step is 100 sub-steps of 5/1200/100 year; the overflow may come in
                  // any of them.
                  for (int j = 0; j < 100; ++j)
                      IntegrateStep(false, 0, N, P, 100, 0, 0, 0, 0, 5.0 / 1200 / 100);
              }),
              FloatErrorKind::Overflow);
}

// The name becomes part of the test's name, so it must be unique and free of spaces; the operation
// is printed only as the description of the parameter.
struct ErrorCase {
    const char* name;
    const char* operation;
    Rates rates;
    FloatErrorKind kind;
};

void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.operation;
}

class RunErrors : public ::testing::TestWithParam<ErrorCase> {};

// The kind reported is that of the operation that fails first, so the order of evaluation inside a
// sub-step is part of what these rows fix.
TEST_P(RunErrors, AreNamedByTheFirstFailingOperation) {
    const Rates& x = GetParam().rates;
    Series3 r;
    EXPECT_EQ(errorOf([&] {
                  RunModel(x.logistic, x.prey0, x.predator0, x.capacity, x.a, x.b, x.c, x.d, x.e,
                           1200, 5, r.times, r.preys, r.predators);
              }),
              GetParam().kind);
}

// Zero divided by zero is an invalid operation; division by zero needs a nonzero finite numerator.
// With infinite prey the first sub-step passes and makes P infinite too; in the second, 0.55 −
// 0.026 · inf is −inf, and adding that change to N gives inf − inf. A NaN rate travels through the
// arithmetic unnoticed and is caught only when the clamp compares the result. In the last row,
// 1e308 · 1e10 overflows from finite operands.
INSTANTIATE_TEST_SUITE_P(Operations, RunErrors,
                         ::testing::Values(ErrorCase{"DivisionByZeroCapacity",
                                                     "N / K with K = 0",
                                                     {.logistic = true, .capacity = 0},
                                                     FloatErrorKind::DivisionByZero},
                                           ErrorCase{"ZeroOverZero",
                                                     "0 / 0",
                                                     {.logistic = true, .prey0 = 0, .capacity = 0},
                                                     FloatErrorKind::InvalidOperation},
                                           ErrorCase{"InfinityMinusInfinity",
                                                     "inf + -inf in the second sub-step",
                                                     {.prey0 = inf},
                                                     FloatErrorKind::InvalidOperation},
                                           ErrorCase{"ZeroTimesInfinity",
                                                     "0 * inf with d = 0",
                                                     {.prey0 = inf, .predator0 = 0, .d = 0},
                                                     FloatErrorKind::InvalidOperation},
                                           ErrorCase{
                                               "InfinityOverInfinity",
                                               "inf / inf",
                                               {.logistic = true, .prey0 = inf, .capacity = inf},
                                               FloatErrorKind::InvalidOperation},
                                           ErrorCase{"NaNRate",
                                                     "NaN rate compared by the clamp",
                                                     {.a = nan},
                                                     FloatErrorKind::InvalidOperation},
                                           ErrorCase{"PredationOverflows",
                                                     "b * P overflows",
                                                     {.predator0 = 1e10, .b = 1e308},
                                                     FloatErrorKind::Overflow}),
                         [](const auto& row) { return std::string(row.param.name); });

// Logistic growth with capacity 0 fails on 5 / 0 in the first sub-step. The initial sample is
// stored before that, so it remains after the throw.
TEST(RunModel, ErrorInTheFirstStepLeavesOnlyTheInitialSample) {
    TSimulationValues t, n, p;
    EXPECT_THROW(RunModel(true, 5, 5, 0, 1, 1, 1, 1, 0, 1200, 5, t, n, p), FloatingPointError);
    EXPECT_EQ(t.size(), 1u);
    EXPECT_EQ(n.size(), 1u);
    EXPECT_EQ(p.size(), 1u);
}

// Each sub-step takes off about 0.2 % of P, so from 1e-300 it drops below the smallest normal
// double, about 2.2e-308, after some 85 samples. If the processor flushed such values to zero, no
// sample would be subnormal and the last check would fail.
TEST(RunModel, UnderflowIsSilentAndKeepsSubnormals) {
    const Series3 r = run(Rates{.prey0 = 0, .predator0 = 1e-300, .a = 0, .b = 0, .c = 50, .d = 0});
    EXPECT_EQ(r.predators.size(), 4801u);
    EXPECT_GE(r.predators.back(), 0.0);
    bool sawSubnormal = false;
    for (double p : r.predators)
        sawSubnormal |= std::fpclassify(p) == FP_SUBNORMAL;
    EXPECT_TRUE(sawSubnormal);
}

// The largest finite double: doubling it overflows, while infinity as an operand does not count as
// overflow.
constexpr double big = std::numeric_limits<double>::max();

struct TrapCase {
    const char* name;
    const char* operation;
    std::function<void()> op;
    // Empty means that the operation must raise nothing.
    std::optional<FloatErrorKind> kind;
};

void PrintTo(const TrapCase& c, std::ostream* os) {
    *os << c.operation;
}

class FloatTraps : public ::testing::TestWithParam<TrapCase> {};

// The optional stays empty when nothing is thrown, so one comparison covers a missing error, an
// unexpected one and one of the wrong kind.
TEST_P(FloatTraps, RaiseOnlyWhatTheTrapsWould) {
    std::optional<FloatErrorKind> raised;
    try {
        GetParam().op();
    } catch (const FloatingPointError& e) {
        raised = e.kind();
    }
    EXPECT_EQ(raised, GetParam().kind);
}

// Overflow is raised only when finite operands give an infinite result, so inf · 2 passes, and so
// does inf / 0, which is exactly infinite. A NaN operand passes through addition but not through a
// comparison, and underflow stays silent.
INSTANTIATE_TEST_SUITE_P(
    Operations, FloatTraps,
    ::testing::Values(
        TrapCase{"MaxPlusMax", "max + max", [] { fp::add(big, big); }, FloatErrorKind::Overflow},
        TrapCase{"MaxTimesTwo", "max * 2", [] { fp::mul(big, 2); }, FloatErrorKind::Overflow},
        TrapCase{"OneOverZero", "1 / 0", [] { fp::div(1, 0); }, FloatErrorKind::DivisionByZero},
        TrapCase{"MinusOneOverMinusZero", "-1 / -0", [] { fp::div(-1, -0.0); },
                 FloatErrorKind::DivisionByZero},
        TrapCase{"ZeroOverZero", "0 / 0", [] { fp::div(0, 0); }, FloatErrorKind::InvalidOperation},
        TrapCase{"InfMinusInf", "inf - inf", [] { fp::sub(inf, inf); },
                 FloatErrorKind::InvalidOperation},
        TrapCase{"ZeroTimesInf", "0 * inf", [] { fp::mul(0, inf); },
                 FloatErrorKind::InvalidOperation},
        TrapCase{"NaNLess", "NaN < 0", [] { fp::less(nan, 0); }, FloatErrorKind::InvalidOperation},
        TrapCase{"NaNEqual", "0 = NaN", [] { fp::equal(0, nan); },
                 FloatErrorKind::InvalidOperation},
        TrapCase{"InfTimesTwo", "inf * 2", [] { fp::mul(inf, 2); }, std::nullopt},
        TrapCase{"InfOverZero", "inf / 0", [] { fp::div(inf, 0); }, std::nullopt},
        TrapCase{"NaNPlusOne", "NaN + 1", [] { fp::add(nan, 1); }, std::nullopt},
        TrapCase{"Underflow", "tiny * tiny", [] { fp::mul(1e-300, 1e-300); }, std::nullopt},
        TrapCase{"MaxOverHalf", "max / 0.5", [] { fp::div(big, 0.5); }, FloatErrorKind::Overflow}),
    [](const auto& row) { return std::string(row.param.name); });

// No translator is installed at this point, so the messages appear in their English source form.
TEST(FloatChecks, MessagesAreTheProgramsOwn) {
    EXPECT_STREQ(FloatingPointError(FloatErrorKind::Overflow).what(), "Floating point overflow");
    EXPECT_STREQ(FloatingPointError(FloatErrorKind::DivisionByZero).what(),
                 "Floating point division by zero");
    EXPECT_STREQ(FloatingPointError(FloatErrorKind::InvalidOperation).what(),
                 "Invalid floating point operation");
}

// A translation that answers every message with one word.
class EveryWord : public QTranslator {
public:
    // The context, the source text and the count are ignored, so a message that went through
    // translation is recognisable by this word alone.
    QString translate(const char*, const char*, const char* = nullptr, int = -1) const override {
        return QStringLiteral("Gleitkomma");
    }
    // A QTranslator without a loaded file counts as empty; this one has no file but does
    // translate.
    bool isEmpty() const override { return false; }
};

// A run made before the application exists, its failures made again to be reported, reads no
// translation: its messages stay English on its thread, and only there.
TEST(FloatChecks, UntranslatedErrorsKeepTheirThreadsMessagesEnglish) {
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so both
    // are declared before it and outlive it.
    int argc = 1;
    char name[] = "model_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    EveryWord german;
    QCoreApplication::installTranslator(&german);
    EXPECT_STREQ(FloatingPointError(FloatErrorKind::Overflow).what(), "Gleitkomma");
    std::string onItsThread, besideIt;
    // The inner thread runs while the outer one still holds its UntranslatedErrors, so a switch
    // shared by the whole process would turn besideIt English as well. Both threads are joined
    // before the strings are read.
    std::thread([&] {
        const UntranslatedErrors untranslated;
        // The text is copied into the string while the temporary error still exists; the pointer
        // from what() must not be kept beyond this statement.
        onItsThread = FloatingPointError(FloatErrorKind::DivisionByZero).what();
        std::thread([&] { besideIt = FloatingPointError(FloatErrorKind::Overflow).what(); }).join();
    }).join();
    EXPECT_EQ(onItsThread, "Floating point division by zero");
    EXPECT_EQ(besideIt, "Gleitkomma");
    // The main thread still gets the translation after the other thread's guard has gone.
    EXPECT_STREQ(FloatingPointError(FloatErrorKind::Overflow).what(), "Gleitkomma");
    QCoreApplication::removeTranslator(&german);
}

// A minimum that started from 0 instead of the first sample would return 0 here. In the longer
// series the maximum lies in the middle and the minimum at the very end, so a search that stops
// early is noticed.
TEST(Series, ExtremesOfOneSampleAreThatSample) {
    EXPECT_EQ(SeriesMax({4.5}), 4.5);
    EXPECT_EQ(SeriesMin({4.5}), 4.5);
    EXPECT_EQ(SeriesMax({1, 7, 3}), 7);
    EXPECT_EQ(SeriesMin({4, 7, 3}), 3);
}

} // namespace
