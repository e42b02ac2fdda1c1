// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot.h"
#include "plot_pixel.h"

#include <QPoint>
#include <QtGlobal>

#include <cstddef>
#include <vector>

// A curve of the plot as pixel columns. The samples that fall one after another in the same
// pixel column reach the canvas as four points: the first (entry), the lowest and the highest
// on the bitmap, and the last (exit). The canvas draws the same stroke from them as from all.
struct CurveColumn {
    int x, entry, low, high, exit;
    bool operator==(const CurveColumn&) const = default;
};

// Where a sample of the time plot lands, for its curves and the kept runs:
// x = xLeft + pixel(width * (time / years)), y = yBottom - pixel(height * (value / maximum)),
// each pixel rounded as plotPixel does.
struct CurveMapping {
    qint32 years;
    qint32 xLeft;
    double width;
    qint32 yBottom;
    double height;
    double maximum;

    int x(double time) const { return xLeft + plotPixel(width * (time / years)); }
    int y(double value) const { return yBottom - plotPixel(height * (value / maximum)); }
};

// The mapping of the plot area of `geometry`: time 0 at XLeft, `years` at XRight, 0 at YBottom
// and M at YTop.
CurveMapping curveMappingOf(const PlotGeometry& geometry, qint32 years, double M);

// The next sample's point (x, y) joined to `columns`: the last column's where x is its x, else
// a new column's entry.
void addToColumns(std::vector<CurveColumn>& columns, int x, int y);

// The polyline through the columns' entry, lowest, highest and exit points, each point once
// where it repeats.
std::vector<QPoint> columnPoints(const std::vector<CurveColumn>& columns);

// The last of the samples [first, samples) that lie in sample `first`'s column, where
// `columnOf(i)`, the column of sample i, rises with i: found by galloping past it, then halving
// the gap.
template <class ColumnOf>
std::size_t columnEnd(const ColumnOf& columnOf, std::size_t first, std::size_t samples) {
    const int x = columnOf(first);
    std::size_t last = first;
    std::size_t beyond = samples;
    for (std::size_t step = 1;; step *= 2) {
        const std::size_t probe = last + step;
        if (probe >= samples || columnOf(probe) != x) {
            beyond = probe < samples ? probe : samples;
            break;
        }
        last = probe;
    }
    while (beyond - last > 1) {
        const std::size_t middle = last + (beyond - last) / 2;
        (columnOf(middle) == x ? last : beyond) = middle;
    }
    return last;
}

// The columns of the first `samples` samples, from left to right as the times go. A long run
// has hundreds of samples in a column; when the times rise and every value is finite, each
// column's extent is found by searching, since x and y then move monotonically with time and
// value, and only the values between are scanned for their extremes. Otherwise every sample is
// placed in turn. Both give the same columns.
std::vector<CurveColumn> curveColumns(const CurveMapping& mapping, const double* times,
                                      const double* values, std::size_t samples);
