// SPDX-License-Identifier: GPL-3.0-or-later
#include "observed_marks.h"

#include "plot_pixel.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The texts of this drawing, in the translations' context ObservedMarks.
struct ObservedMarks {
    Q_DECLARE_TR_FUNCTIONS(ObservedMarks)
};

constexpr TColor kLegendText = 0x404040;
constexpr int kLegendMargin = 8;
constexpr int kSampleGap = 6;
constexpr int kHalf = 4; // a mark is 9 pixels across

// A NaN marks a species that was not counted in an observation. It has to be filtered out before
// any mapping, since it has no place on a scale.
bool counted(double value) {
    return !std::isnan(value);
}

void circle(Canvas& canvas, int x, int y) {
    canvas.setPenColor(clBlue);
    // The far edges get + 1 so that the mark is symmetrical: from x - 4 to x + 5 it spans 9 pixels
    // centred on x.
    canvas.Ellipse(x - kHalf, y - kHalf, x + kHalf + 1, y + kHalf + 1);
}

void square(Canvas& canvas, int x, int y) {
    canvas.setPenColor(clRed);
    canvas.Rectangle(x - kHalf, y - kHalf, x + kHalf + 1, y + kHalf + 1);
}

void cross(Canvas& canvas, int x, int y) {
    canvas.setPenColor(clBlack);
    canvas.Line(x - kHalf, y - kHalf, x + kHalf, y + kHalf);
    canvas.Line(x - kHalf, y + kHalf, x + kHalf, y - kHalf);
}

// Marks are drawn with a 2-pixel pen on white, so that a curve passing under one stays visible
// around it but not through it.
void begin(Canvas& canvas) {
    // Pairs with end(): the drawing functions make their early returns before this call, so the
    // changed pen is always reset.
    canvas.setPenWidth(2);
    canvas.setPenStyle(Canvas::PenStyle::Solid);
    canvas.setBrushColor(clWhite);
}

void end(Canvas& canvas) {
    canvas.setPenWidth(1);
    canvas.setPenColor(clDefault);
    canvas.setBrushColor(clWhite);
}

} // namespace

double observedMaximum(const core::Observations& o, double years) {
    double largest = 0;
    // Relies on ascending times, as the loop ends at the first one past `years`, and on both count
    // series being as long as `times`.
    for (std::size_t i = 0; i < o.times.size() && o.times[i] <= years; ++i)
        for (const double count : {o.preys[i], o.predators[i]})
            if (counted(count))
                largest = std::max(largest, count);
    return largest;
}

ObservedPair observedPairMaximum(const core::Observations& o, double years) {
    ObservedPair largest;
    // The two maxima may come from different observations: (30, 5) and (20, 9) give N = 30 and P =
    // 9. A prey count of 50 without a predator count changes nothing, as it has no point on the
    // plane.
    for (std::size_t i = 0; i < o.times.size() && o.times[i] <= years; ++i)
        if (counted(o.preys[i]) && counted(o.predators[i])) {
            largest.N = std::max(largest.N, o.preys[i]);
            largest.P = std::max(largest.P, o.predators[i]);
        }
    return largest;
}

void drawObservedTimeMarks(Canvas& canvas, const PlotGeometry& g, const core::Observations& o,
                           qint32 years, double M) {
    // Both values are divisors below. The negated comparison also turns away a NaN.
    if (years <= 0 || !(M > 0))
        return;
    begin(canvas);
    const double width = g.XRight - g.XLeft;
    const double height = g.YBottom - g.YTop;
    for (std::size_t i = 0; i < o.times.size() && o.times[i] <= years; ++i) {
        // With XLeft = 50, XRight = 650 and 20 years, an observation at year 5 lies at 50 + 600 ·
        // 0.25 = 200.
        const int x = g.XLeft + plotPixel(width * (o.times[i] / years));
        if (counted(o.preys[i]))
            circle(canvas, x, g.YBottom - plotPixel(height * (o.preys[i] / M)));
        if (counted(o.predators[i]))
            square(canvas, x, g.YBottom - plotPixel(height * (o.predators[i] / M)));
    }
    end(canvas);
}

void drawObservedPhaseMarks(Canvas& canvas, const PlotGeometry& g, const core::Observations& o,
                            qint32 years, double N, double P, double N0, double P0) {
    // Keeps the two spans divided by below positive.
    if (!(N > N0) || !(P > P0))
        return;
    begin(canvas);
    // No upper bound is tested: phasePlaneScale already extends N and P over these pairs.
    for (std::size_t i = 0; i < o.times.size() && o.times[i] <= years; ++i)
        if (counted(o.preys[i]) && counted(o.predators[i]) && o.preys[i] >= N0 &&
            o.predators[i] >= P0)
            cross(canvas,
                  g.XLeft + plotPixel((g.XRight - g.XLeft) * ((o.preys[i] - N0) / (N - N0))),
                  g.YBottom - plotPixel((g.YBottom - g.YTop) * ((o.predators[i] - P0) / (P - P0))));
    end(canvas);
}

int drawObservedLegend(Canvas& canvas, const PlotGeometry& g, std::size_t row, PlotView view) {
    const QString label = ObservedMarks::tr("observed");
    const int textLeft = g.GraphWidth - kLegendMargin - canvas.textWidth(label);
    const int y = 3 + 15 * static_cast<int>(row) + 7;
    begin(canvas);
    // `left` is the centre of a mark, worked out from the text leftwards. With textLeft = 700 the
    // square is centred at 689 and the circle at 675, and the returned edge is 670. The phase
    // plane has one cross, at 689.
    int left = textLeft - kSampleGap - kHalf - 1;
    if (view == PlotView::PhasePlane) {
        cross(canvas, left, y);
    } else {
        square(canvas, left, y);
        left -= 2 * kHalf + 6;
        circle(canvas, left, y);
    }
    end(canvas);
    canvas.setFontColor(kLegendText);
    canvas.TextOut(textLeft, y - 7, label);
    canvas.setFontColor(clDefault);
    return left - kHalf - 1;
}
