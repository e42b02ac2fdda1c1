// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot.h"

#include "axis_ticks.h"
#include "core/axis_scale.h"
#include "curve_columns.h"
#include "numbers.h"
#include "plot_pixel.h"
#include "side_by_side.h"

#include <QCoreApplication>
#include <QLocale>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// The curve through the samples, a pixel column at a time (see curveColumns).
void drawCurve(Canvas& canvas, TColor color, const std::vector<CurveColumn>& columns) {
    canvas.setPenColor(color);
    if (columns.empty())
        return;
    // The pen starts at the first column's entry and is never lifted, so the line to each next
    // entry joins the columns. A column with entry 50, low 40, high 70 and exit 60 is stroked
    // through those rows in that order.
    canvas.MoveTo(columns.front().x, columns.front().entry);
    for (const CurveColumn& c : columns)
        for (int y : {c.entry, c.low, c.high, c.exit})
            canvas.LineTo(c.x, y);
}

} // namespace

PlotGeometry plotGeometryFor(qint32 width, qint32 height) {
    // A bitmap of 640 by 480 gives 70, 600, 60 and 440: a field 530 wide and 380 high, with
    // margins for the axis overhang and the labels.
    return {width, height, 70, width - 40, 60, height - 40};
}

void graphDraw(Canvas& canvas, const PlotGeometry& g, const QString& PreyName,
               const QString& PredatorName, qint32 Steps, qint32 Years,
               const TSimulationValues& Times, const TSimulationValues& Preys,
               const TSimulationValues& Predators) {
    // Clearing paints the whole bitmap, so it has to come first; the curves come last and lie over
    // the axes.
    GraphClear(canvas, g.GraphWidth, g.GraphHeight);
    GraphDrawAxes(canvas, g.XLeft, g.XRight, g.YTop, g.YBottom, PreyName, PredatorName);
    GraphDrawCurves(canvas, Steps, Years, g.XLeft, g.XRight, g.YTop, g.YBottom, Times, Preys,
                    Predators);
}

// The brush goes back to white, as GraphClear sets it, while the pen and font colours go back to
// clDefault.
void restoreCanvasDefaults(Canvas& canvas) {
    canvas.setPenStyle(Canvas::PenStyle::Solid);
    canvas.setPenWidth(1);
    canvas.setPenColor(clDefault);
    canvas.setFontColor(clDefault);
    canvas.setBrushColor(clWhite);
}

void GraphClear(Canvas& canvas, qint32 W, qint32 H) {
    canvas.setBrushColor(clWhite);
    canvas.Rectangle(0, 0, W, H);
}

namespace {

QString yearsLabel() {
    // Looked up at each call, so the label follows the translation installed when the plot is
    // drawn.
    return QCoreApplication::translate("Plot", "[Years]");
}

} // namespace

void GraphDrawAxes(Canvas& canvas, qint32 XLeft, qint32 XRight, qint32 YTop, qint32 YBottom,
                   const QString& PreyName, const QString& PredatorName) {
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(1);
    canvas.Line(XLeft - 20, YBottom, XRight + 20, YBottom);
    // With YTop at 60 the vertical axis starts at row 20, below the row where the prey's name
    // begins.
    canvas.Line(XLeft, YTop - 40, XLeft, YBottom + 20);
    canvas.setFontColor(clBlack);
    canvas.TextOut(XRight - 15, YBottom + 7, yearsLabel());
    graphDrawLegend(canvas, XLeft, XRight + 34, PreyName, PredatorName);
}

void graphDrawLegend(Canvas& canvas, qint32 XLeft, qint32 preyEnd, const QString& PreyName,
                     const QString& PredatorName) {
    if (!PreyName.isEmpty()) {
        canvas.setFontColor(clBlue);
        // The name starts at x = 6, so its width is preyEnd less 6. It may run across the plot, as
        // it starts above the axis.
        canvas.TextOut(6, 3, canvas.elidedText(PreyName, preyEnd - 6));
    }
    if (!PredatorName.isEmpty()) {
        canvas.setFontColor(clRed);
        // This name sits beside the vertical axis, so it is cut short kLabelGap pixels before
        // XLeft.
        canvas.TextOut(6, 18, canvas.elidedText(PredatorName, XLeft - kLabelGap - 6));
    }
}

qint32 timeTickStep(qint32 years) {
    return core::timeTickStep(years);
}

double valueTickStep(double M) {
    return core::valueTickStep(M);
}

double plotScaleMaximum(const TSimulationValues& Preys, const TSimulationValues& Predators) {
    return core::plotScaleMaximum(Preys, Predators);
}

void GraphDrawCurves(Canvas& canvas, qint32 Steps, qint32 Years, qint32 XLeft, qint32 XRight,
                     qint32 YTop, qint32 YBottom, const TSimulationValues& Times,
                     const TSimulationValues& Preys, const TSimulationValues& Predators) {
    if (Preys.empty() || Predators.empty())
        return;
    graphDrawCurvesScaled(canvas, Steps, Years, XLeft, XRight, YTop, YBottom, Times, Preys,
                          Predators, plotScaleMaximum(Preys, Predators));
}

// Negative Steps count as 0 before the cast, which would otherwise turn them into a huge size.
// Steps = 100 with series of 101, 101 and 80 values gives 80; an empty series gives 0, which the
// drawing functions take as nothing to draw.
std::size_t plottedSamples(qint32 Steps, const TSimulationValues& Times,
                           const TSimulationValues& Preys, const TSimulationValues& Predators) {
    // A run has Steps + 1 samples; the plot never reads beyond the shortest series.
    return std::min({static_cast<std::size_t>(std::max(Steps, 0)) + 1, Times.size(), Preys.size(),
                     Predators.size()});
}

void graphDrawCurvesScaled(Canvas& canvas, qint32 Steps, qint32 Years, qint32 XLeft, qint32 XRight,
                           qint32 YTop, qint32 YBottom, const TSimulationValues& Times,
                           const TSimulationValues& Preys, const TSimulationValues& Predators,
                           double M) {
    const std::size_t samples = plottedSamples(Steps, Times, Preys, Predators);
    // Past this check every series has a first sample, which the code below reads.
    if (samples == 0 || Years <= 0)
        return;
    const CurveMapping mapping{Years,
                               XLeft,
                               static_cast<double>(XRight - XLeft),
                               YBottom,
                               static_cast<double>(YBottom - YTop),
                               M};
    // The columns of both curves, side by side for a long run.
    const TSimulationValues* series[] = {&Preys, &Predators};
    // Index 0 is the prey and 1 the predators, the order graphDrawColumnsScaled reads them in.
    // Each task writes its own element, so the two need no lock.
    std::vector<CurveColumn> columns[2];
    eachSideBySide(2, samples >= kSideBySideSamples, [&](std::size_t k) {
        // A species that starts at 0 gets no columns and no curve, whatever its later values are.
        if ((*series[k])[0] != 0)
            columns[k] = curveColumns(mapping, Times.data(), series[k]->data(), samples);
    });
    // The canvas is touched from here on, after both sets of columns are complete.
    graphDrawColumnsScaled(canvas, Years, XLeft, XRight, YTop, YBottom, Preys, Predators, samples,
                           columns, M);
}

// The columns must already be mapped with the same geometry and M, since the ticks are placed from
// these. Of the two series just the first values are read, to decide which curves appear.
void graphDrawColumnsScaled(Canvas& canvas, qint32 Years, qint32 XLeft, qint32 XRight, qint32 YTop,
                            qint32 YBottom, const TSimulationValues& Preys,
                            const TSimulationValues& Predators, std::size_t samples,
                            const std::vector<CurveColumn> (&columns)[2], double M) {
    if (samples == 0 || Years <= 0)
        return;
    canvas.setPenWidth(2);
    if (Preys[0] != 0)
        drawCurve(canvas, clBlue, columns[0]);
    // Drawn second, so red covers blue where the curves cross.
    if (Predators[0] != 0)
        drawCurve(canvas, clRed, columns[1]);
    // The curves used width 2 and their own colours; the ticks need a thin black pen.
    canvas.setPenWidth(1);
    canvas.setPenColor(clBlack);

    drawTimeTicks(canvas, Years, XLeft, XRight, YBottom);
    drawValueTicks(canvas, M, XLeft, YTop, YBottom, true);

    canvas.setPenWidth(1);
    canvas.setPenColor(clDefault);
    canvas.setFontColor(clDefault);
}

QString FormatTickLabel(double u) {
    // Beyond the 32-bit range of the designed axis, digits would run across the plot: a
    // short general form keeps the label readable.
    const auto whole = roundToInt64(u);
    // A value of 3e9 is above 2147483647 and takes this branch, giving at most six significant
    // digits in the default locale's form.
    if (!whole || *whole > std::numeric_limits<qint32>::max() ||
        *whole < std::numeric_limits<qint32>::min())
        return QLocale().toString(u, 'g', 6);
    QString t = QString::number(*whole);
    // Two spaces stand in for each digit short of six, which lines labels up on the right where a
    // space is half as wide as a digit: "100" gets six spaces, while seven digits get none.
    const qsizetype missing = 6 - t.size();
    if (missing > 0)
        t.prepend(QString(2 * missing, u' '));
    return t;
}
