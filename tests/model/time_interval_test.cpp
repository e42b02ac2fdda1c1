// SPDX-License-Identifier: GPL-3.0-or-later
// The time a simulated year takes on screen: the input box's seconds and the timer's
// milliseconds.

#include "errors.h"
#include "locale_scope.h"
#include "time_interval.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Ties round to the even millisecond: 0.0015 s is 1.5 ms and gives 2, while 0.0025 s is 2.5 ms and
// gives 2 as well. Values beyond qint32, infinities included, are held at its limits instead of
// wrapping.
TEST(TimeInterval, SecondsTypedBecomeRoundedMilliseconds) {
    const struct {
        const char* text;
        qint32 milliseconds;
    } rows[] = {{"1", 1000},
                {"2.5", 2500},
                {" 0.25 ", 250},
                {"0.0015", 2},
                {"0.0025", 2},
                {"0", 0},
                {"-1", -1000},
                {"1e-9", 0},
                {"1e10", std::numeric_limits<qint32>::max()},
                {"-inf", std::numeric_limits<qint32>::min()}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(timeIntervalFromText(row.text), row.milliseconds);
    }
}

TEST(TimeInterval, TextsThatAreNoTimeRaiseTheProgramsErrors) {
    // NaN has no nearest limit to be held at, so it throws, with a different type from text that
    // cannot be parsed.
    EXPECT_THROW(timeIntervalFromText("nan"), FloatingPointError);
    try {
        timeIntervalFromText("1s");
        FAIL() << "no conversion error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), "\"1s\" is an invalid float");
    }
}

TEST(TimeInterval, TheBoxOffersTheIntervalInSecondsInTheUsersLocale) {
    EXPECT_EQ(timeIntervalText(1000), "1");
    EXPECT_EQ(timeIntervalText(2500), "2.5");
    EXPECT_EQ(timeIntervalText(1), "0.001");
    // The checks above rely on a decimal point, so the German default is set only here; the
    // destructor restores the earlier locale.
    LocaleScope german{QLocale(QLocale::German, QLocale::Germany)};
    EXPECT_EQ(timeIntervalText(2500), "2,5");
    EXPECT_EQ(timeIntervalFromText("0,5"), 500);
}

} // namespace
