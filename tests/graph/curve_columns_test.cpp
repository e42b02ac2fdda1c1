// SPDX-License-Identifier: GPL-3.0-or-later
#include "curve_columns.h"

#include "integrator.h"
#include "plot_pixel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

// GoogleTest finds this by argument-dependent lookup, so it stays beside CurveColumn, outside the
// unnamed namespace; a failed comparison then prints the fields.
void PrintTo(const CurveColumn& c, std::ostream* out) {
    *out << "{x " << c.x << ": " << c.entry << ", " << c.low << ", " << c.high << ", " << c.exit
         << "}";
}

namespace {

// The columns as the plot defines them: every sample placed in turn.
std::vector<CurveColumn> everySample(const CurveMapping& m, const std::vector<double>& times,
                                     const std::vector<double>& values) {
    std::vector<CurveColumn> columns;
    // Only the last column is compared, so a sample that steps back in time opens a new column
    // even where its x was used before. Pixel y grows downwards: low comes from the largest value
    // when height and maximum are positive.
    for (std::size_t i = 0; i < times.size(); ++i) {
        const int x = m.xLeft + plotPixel(m.width * (times[i] / m.years));
        const int y = m.yBottom - plotPixel(m.height * (values[i] / m.maximum));
        if (columns.empty() || columns.back().x != x)
            columns.push_back({x, y, y, y, y});
        else
            columns.back() = {x, columns.back().entry, std::min(columns.back().low, y),
                              std::max(columns.back().high, y), y};
    }
    return columns;
}

// The maximum is given rather than taken from the values, so that a series can divide by zero, a
// subnormal or infinity.
struct Series {
    std::string name;
    std::vector<double> times, values;
    double maximum;
    qint32 years = 20;
    double width = 1030, height = 500;
};

// Needs n of at least 2, as n - 1 divides. Seven samples over 20 years lie 20/6 years apart, and
// the last is exactly 20.
std::vector<double> evenTimes(std::size_t n, double years) {
    std::vector<double> t(n);
    for (std::size_t i = 0; i < n; ++i)
        t[i] = years * static_cast<double>(i) / static_cast<double>(n - 1);
    return t;
}

std::vector<Series> series() {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<Series> all;
    // At 240 steps a year over 1030 pixels, 20 years put about 5 samples in a column and 2000
    // years about 466.
    for (qint32 years : {20, 2000}) {
        TSimulationValues t, n, p;
        const qint32 steps = years * 240;
        RunModel(false, 35, 5, 0, 0.55, 0.026, 0.84, 0.028, 0, steps, years, t, n, p);
        const double m = std::max(SeriesMax(n), SeriesMax(p));
        all.push_back({"sample prey " + std::to_string(years), t, n, m, years});
        all.push_back({"sample predator " + std::to_string(years), t, p, m, years});
    }
    std::vector<double> saw(5000);
    // Neighbours jump widely: the values begin 0, 919, 838, -757, so a column's extremes seldom
    // lie at its ends.
    for (std::size_t i = 0; i < saw.size(); ++i)
        saw[i] = static_cast<double>((i * 7919) % 1000) * (i % 3 == 0 ? -1 : 1);
    all.push_back({"sawtooth, negative values", evenTimes(5000, 20), saw, 1000});
    all.push_back({"more columns than samples", evenTimes(7, 20), {1, 5, 2, 8, 0, 3, 9}, 9});
    all.push_back({"one sample", {0}, {3}, 3});
    // Time 1 holds 2, 0, 3 and 1 in one column, whose entry and exit both differ from its
    // extremes.
    all.push_back({"times standing still", {0, 1, 1, 1, 1, 2, 2, 20}, {1, 2, 0, 3, 1, 1, 2, 0}, 3});
    all.push_back({"zero maximum", evenTimes(50, 20), std::vector<double>(50, 0), 0});
    // 1 / 1e-310 overflows to infinity before the conversion to a pixel.
    all.push_back({"subnormal maximum", evenTimes(50, 20), std::vector<double>(50, 1), 1e-310});
    all.push_back({"reversed axis", evenTimes(900, 20), saw, 1000, 20, -1030, -500});
    saw.resize(900);
    all.push_back({"infinite maximum", evenTimes(900, 20), saw, inf});
    std::vector<double> holes = saw;
    holes[450] = nan;
    holes[451] = inf;
    all.push_back({"a NaN and an infinity", evenTimes(900, 20), holes, 1000});
    // Many samples to a column, so that a search would step over a sample out of place.
    std::vector<double> wave(20000);
    for (std::size_t i = 0; i < wave.size(); ++i)
        wave[i] = 500 + 400 * std::sin(static_cast<double>(i) / 300);
    std::vector<double> back = evenTimes(20000, 20);
    // Sample 1005 now lands near year 15 while its neighbours stay near year 1, which splits their
    // column in two.
    std::swap(back[1005], back[15007]);
    all.push_back({"times out of order", back, wave, 1000});
    // Sample 15007 keeps its early time from the swap, so this series has both a NaN and a step
    // back.
    back[1005] = nan;
    all.push_back({"a NaN time", back, wave, 1000});
    return all;
}

TEST(CurveColumns, AreThoseOfEverySamplePlacedInTurn) {
    for (const Series& s : series()) {
        SCOPED_TRACE(s.name);
        const CurveMapping m{s.years, 70, s.width, 560, s.height, s.maximum};
        EXPECT_EQ(curveColumns(m, s.times.data(), s.values.data(), s.times.size()),
                  everySample(m, s.times, s.values));
    }
}

// Samples lie about 10 pixels apart, so reading past the 40th would add columns and fail the
// comparison.
TEST(CurveColumns, ReadOnlyTheSamplesAsked) {
    const std::vector<double> times = evenTimes(100, 20);
    const std::vector<double> values(100, 4);
    const CurveMapping m{20, 70, 1030, 560, 500, 8};
    EXPECT_TRUE(curveColumns(m, times.data(), values.data(), 0).empty());
    EXPECT_EQ(
        curveColumns(m, times.data(), values.data(), 40),
        everySample(m, {times.begin(), times.begin() + 40}, {values.begin(), values.begin() + 40}));
}

} // namespace
