// SPDX-License-Identifier: GPL-3.0-or-later
#include "clicked_orbits.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Draws clicked runs' orbits on the phase plane and turns pointer positions into model values and
// text. phaseValuesAt gives populations in the form phasePointText takes; timeSampleAt gives an
// index with which timePointText reads the same run. Drawing changes the canvas's pen colour and
// width and puts both back at the end.
struct PlotPointer {
    Q_DECLARE_TR_FUNCTIONS(PlotPointer)
};

// Dark green, orange, teal and brown, apart from the run's purple and the kept runs' paler one.
constexpr std::array<TColor, kClickedOrbits> kOrbitColors{0x008000, 0x0080FF, 0x808000, 0x2A2AA5};

QString value(double v) {
    return QLocale().toString(v, 'g', 4);
}

} // namespace

void drawClickedOrbits(Canvas& canvas, const PlotGeometry& g, const PhaseScale& scale,
                       std::span<const PlotRun> clicked) {
    const TColor pen = canvas.penColor();
    const int width = canvas.penWidth();
    // A QRect built from two points includes both corners, so a sample on the edge is kept. The
    // margins, 40 pixels above YTop and 20 right of XRight, match those in phaseValuesAt.
    const QRect inside(QPoint(g.XLeft, g.YTop - 40), QPoint(g.XRight + 20, g.YBottom));
    if (clicked.empty())
        return;
    for (std::size_t k = 0; k < clicked.size(); ++k) {
        const PlotRun& run = clicked[k];
        const TColor color = kOrbitColors[k % kOrbitColors.size()];
        canvas.setPenColor(color);
        canvas.setPenWidth(2);
        bool drawing = false;
        const std::size_t samples = std::min(run.Preys.size(), run.Predators.size());
        for (std::size_t i = 0; i < samples; ++i) {
            const QPoint p = phasePoint(g, scale, run.Preys[i], run.Predators[i]);
            if (!inside.contains(p)) {
                // A sample outside breaks the stroke, and the next one inside starts afresh with
                // MoveTo, so no line bridges the gap.
                drawing = false;
                continue;
            }
            if (drawing)
                canvas.LineTo(p.x(), p.y());
            else
                canvas.MoveTo(p.x(), p.y());
            drawing = true;
        }
        if (samples > 0) {
            const QPoint start = phasePoint(g, scale, run.Preys[0], run.Predators[0]);
            canvas.setPenWidth(1);
            canvas.setBrushColor(color);
            // Right and bottom are exclusive, so -3 and +4 give a 7 by 7 box centred on the start
            // pixel: x = 100 covers 97 to 103.
            canvas.Ellipse(start.x() - 3, start.y() - 3, start.x() + 4, start.y() + 4);
            canvas.setBrushColor(clWhite);
        }
    }
    canvas.setPenWidth(width);
    canvas.setPenColor(pen);
}

std::optional<QPointF> phaseValuesAt(const PlotGeometry& g, const PhaseScale& scale,
                                     QPointF pixel) {
    const double N = scale.N0 + (pixel.x() - g.XLeft) / (g.XRight - g.XLeft) * (scale.N - scale.N0);
    const double P =
        scale.P0 + (g.YBottom - pixel.y()) / (g.YBottom - g.YTop) * (scale.P - scale.P0);
    // The negated comparisons also reject NaN, which N < 0 would let through.
    if (!(N >= 0) || !(P >= 0) || pixel.x() > g.XRight + 20 || pixel.y() < g.YTop - 40)
        return std::nullopt;
    return QPointF(N, P);
}

std::optional<std::size_t> timeSampleAt(const PlotGeometry& g, const PlotRun& run, double x) {
    const std::size_t samples =
        std::min({run.Times.size(), run.Preys.size(), run.Predators.size()});
    if (samples == 0 || run.Steps <= 0 || x < g.XLeft || x > g.XRight)
        return std::nullopt;
    const double share = (x - g.XLeft) / (g.XRight - g.XLeft);
    const auto sample = static_cast<std::size_t>(std::lround(share * run.Steps));
    // With XLeft 50, XRight 450 and 1000 steps, x = 250 gives sample 500; a run holding only 301
    // samples gives its last, 300.
    return std::min(sample, samples - 1);
}

QString phasePointText(QPointF values) {
    return PlotPointer::tr("N = %1, P = %2").arg(value(values.x()), value(values.y()));
}

// The index must be below the length of all three series, as one from timeSampleAt for the same
// run is.
QString timePointText(const PlotRun& run, std::size_t sample) {
    return PlotPointer::tr("t = %1 years: %2 %3, %4 %5")
        .arg(value(run.Times[sample]), run.parameters.PreyName, value(run.Preys[sample]),
             run.parameters.PredatorName, value(run.Predators[sample]));
}
