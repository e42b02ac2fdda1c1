// SPDX-License-Identifier: GPL-3.0-or-later
#include "curve_columns.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();

std::vector<CurveColumn> oneByOne(const CurveMapping& place, const double* times,
                                  const double* values, std::size_t samples) {
    std::vector<CurveColumn> columns;
    for (std::size_t i = 0; i < samples; ++i)
        addToColumns(columns, place.x(times[i]), place.y(values[i]));
    return columns;
}

// Rising times and finite values make x a monotonic function of the sample's index, and y
// one of its value: a column is then a range of indices, and its lowest and highest points
// are those of its smallest and largest values.
bool searchable(const CurveMapping& m, const double* times, const double* values,
                std::size_t samples) {
    if (m.years <= 0 || !std::isfinite(m.maximum))
        return false;
    // Without early exits, so that the comparisons of neighbouring samples overlap.
    bool ok = true;
    for (std::size_t i = 0; i < samples; ++i)
        ok &= std::fabs(values[i]) <= kLargest;
    // A NaN time fails the comparison with its neighbour.
    for (std::size_t i = 1; i < samples; ++i)
        ok &= times[i] >= times[i - 1];
    return ok;
}

// The smallest and the largest of values[first..last], on four lanes of comparisons.
std::pair<double, double> extremes(const double* values, std::size_t first, std::size_t last) {
    double low[4], high[4];
    std::fill(low, low + 4, values[first]);
    std::fill(high, high + 4, values[first]);
    std::size_t i = first;
    for (; i + 4 <= last + 1; i += 4)
        for (int lane = 0; lane < 4; ++lane) {
            low[lane] = std::min(low[lane], values[i + lane]);
            high[lane] = std::max(high[lane], values[i + lane]);
        }
    for (; i <= last; ++i) {
        low[0] = std::min(low[0], values[i]);
        high[0] = std::max(high[0], values[i]);
    }
    return {std::min({low[0], low[1], low[2], low[3]}),
            std::max({high[0], high[1], high[2], high[3]})};
}

std::vector<CurveColumn> searched(const CurveMapping& place, const double* times,
                                  const double* values, std::size_t samples) {
    std::vector<CurveColumn> columns;
    for (std::size_t first = 0; first < samples;) {
        const int x = place.x(times[first]);
        const std::size_t last =
            columnEnd([&](std::size_t i) { return place.x(times[i]); }, first, samples);
        const auto [smallest, largest] = extremes(values, first, last);
        const int a = place.y(smallest);
        const int b = place.y(largest);
        columns.push_back(
            {x, place.y(values[first]), std::min(a, b), std::max(a, b), place.y(values[last])});
        first = last + 1;
    }
    return columns;
}

} // namespace

CurveMapping curveMappingOf(const PlotGeometry& g, qint32 years, double M) {
    return {years,
            g.XLeft,
            static_cast<double>(g.XRight - g.XLeft),
            g.YBottom,
            static_cast<double>(g.YBottom - g.YTop),
            M};
}

void addToColumns(std::vector<CurveColumn>& columns, int x, int y) {
    if (columns.empty() || x != columns.back().x) {
        columns.push_back({x, y, y, y, y});
        return;
    }
    CurveColumn& c = columns.back();
    c.low = std::min(c.low, y);
    c.high = std::max(c.high, y);
    c.exit = y;
}

std::vector<QPoint> columnPoints(const std::vector<CurveColumn>& columns) {
    std::vector<QPoint> points;
    for (const CurveColumn& c : columns)
        for (const int y : {c.entry, c.low, c.high, c.exit})
            if (points.empty() || points.back() != QPoint(c.x, y))
                points.emplace_back(c.x, y);
    return points;
}

std::vector<CurveColumn> curveColumns(const CurveMapping& mapping, const double* times,
                                      const double* values, std::size_t samples) {
    return searchable(mapping, times, values, samples) ? searched(mapping, times, values, samples)
                                                       : oneByOne(mapping, times, values, samples);
}
