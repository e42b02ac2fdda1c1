#include "plot.h"

#include "numbers.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// A plot coordinate from a double: rounded, ties to even. Values far outside the bitmap are
// held at a distance where they still lie outside it, so no conversion can overflow.
int pixel(double value) {
    constexpr double far = 1e7;
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(roundHalfEven(value), -far, far));
}

void drawCurve(Canvas& canvas, TColor color, std::size_t samples, qint32 years, qint32 xLeft,
               qint32 xRight, qint32 yTop, qint32 yBottom, const TSimulationValues& times,
               const TSimulationValues& values, double M) {
    canvas.setPenColor(color);
    const double width = xRight - xLeft;
    const double height = yBottom - yTop;
    for (std::size_t i = 0; i < samples; ++i) {
        const int x = xLeft + pixel(width * (times[i] / years));
        const int y = yBottom - pixel(height * (values[i] / M));
        if (i == 0)
            canvas.MoveTo(x, y);
        else
            canvas.LineTo(x, y);
    }
}

} // namespace

PlotGeometry plotGeometryFor(qint32 width, qint32 height) {
    return {width, height, 70, width - 40, 60, height - 40};
}

void graphDraw(Canvas& canvas, const PlotGeometry& g, const QString& PreyName,
               const QString& PredatorName, qint32 Steps, qint32 Years,
               const TSimulationValues& Times, const TSimulationValues& Preys,
               const TSimulationValues& Predators) {
    GraphClear(canvas, g.GraphWidth, g.GraphHeight);
    GraphDrawAxes(canvas, g.XLeft, g.XRight, g.YTop, g.YBottom, PreyName, PredatorName);
    GraphDrawCurves(canvas, Steps, Years, g.XLeft, g.XRight, g.YTop, g.YBottom, Times, Preys,
                    Predators);
}

void GraphClear(Canvas& canvas, qint32 W, qint32 H) {
    canvas.setBrushColor(clWhite);
    canvas.Rectangle(0, 0, W, H);
}

void GraphDrawAxes(Canvas& canvas, qint32 XLeft, qint32 XRight, qint32 YTop, qint32 YBottom,
                   const QString& PreyName, const QString& PredatorName) {
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(1);
    canvas.Line(XLeft - 20, YBottom, XRight + 20, YBottom);
    canvas.Line(XLeft, YTop - 40, XLeft, YBottom + 20);
    canvas.setFontColor(clBlack);
    canvas.TextOut(XRight - 15, YBottom + 7, QCoreApplication::translate("Plot", "[Years]"));
    if (!PreyName.isEmpty()) {
        canvas.setFontColor(clBlue);
        canvas.TextOut(6, 3, PreyName);
    }
    if (!PredatorName.isEmpty()) {
        canvas.setFontColor(clRed);
        canvas.TextOut(6, 18, PredatorName);
    }
}

qint32 timeTickStep(qint32 years) {
    const qint32 n = years / 25 + 1;
    if (n <= 2)
        return n;
    if (n <= 3)
        return 2;
    if (n <= 5)
        return 5;
    if (n <= 10)
        return 10;
    return 20;
}

double valueTickStep(double M) {
    if (!(M <= std::numeric_limits<double>::max()))
        return 0;
    double decade = 10;
    for (;;) {
        for (double T : {decade, 5 * decade})
            if (20 * T >= M)
                return T;
        decade *= 10;
    }
}

void GraphDrawCurves(Canvas& canvas, qint32 Steps, qint32 Years, qint32 XLeft, qint32 XRight,
                     qint32 YTop, qint32 YBottom, const TSimulationValues& Times,
                     const TSimulationValues& Preys, const TSimulationValues& Predators) {
    // A run has Steps + 1 samples; the plot never reads beyond the shortest series.
    const std::size_t samples = std::min({static_cast<std::size_t>(std::max(Steps, 0)) + 1,
                                          Times.size(), Preys.size(), Predators.size()});
    if (samples == 0 || Years <= 0)
        return;

    double M = 0;
    if (Preys[0] == 0) {
        M = SeriesMax(Predators);
    } else {
        M = SeriesMax(Preys);
        if (Predators[0] != 0) {
            const double predatorMax = SeriesMax(Predators);
            if (predatorMax > M)
                M = predatorMax;
        }
    }

    canvas.setPenWidth(2);
    if (Preys[0] != 0)
        drawCurve(canvas, clBlue, samples, Years, XLeft, XRight, YTop, YBottom, Times, Preys, M);
    if (Predators[0] != 0)
        drawCurve(canvas, clRed, samples, Years, XLeft, XRight, YTop, YBottom, Times, Predators, M);
    canvas.setPenWidth(1);
    canvas.setPenColor(clBlack);

    const qint64 span = qint64(XRight) - XLeft;
    const qint32 S = timeTickStep(Years);
    for (qint64 v = S; v <= qint64(Years) - S; v += S) {
        const int x = XLeft + pixel(static_cast<double>(span * v) / Years);
        canvas.Line(x, YBottom - 5, x, YBottom + 5);
        const QString label = QString::number(v);
        canvas.setFontColor(clBlack);
        canvas.TextOut(label.size() == 1 ? x - 3 : x - 6, YBottom + 7, label);
    }

    // Value ticks. In doubles, which hold every product of the tick walk exactly as long as
    // the values fit 32-bit integers, and stay finite beyond.
    const double T = valueTickStep(M);
    const double roundM = roundHalfEven(M);
    if (T > 0 && roundM > 0) {
        double last = roundHalfEven(T + M);
        if (std::isinf(last))
            last = std::numeric_limits<double>::max();
        const double height = YBottom - YTop;
        for (int k = 1; k * T <= last && k <= 100; ++k) {
            const double v = k * T;
            double offset = (v * height) / roundM;
            if (std::isinf(offset))
                offset = (v / roundM) * height;
            const int y = YBottom - pixel(offset);
            if (y > 40) {
                canvas.Line(XLeft - 5, y, XLeft + 5, y);
                canvas.TextOut(20, y - 8, FormatTickLabel(v));
            }
        }
    }

    canvas.setPenWidth(1);
    canvas.setPenColor(clDefault);
    canvas.setFontColor(clDefault);
}

QString FormatTickLabel(double u) {
    // Beyond the 32-bit range of the designed axis, digits would run across the plot: a
    // short general form keeps the label readable.
    const auto whole = roundToInt64(u);
    if (!whole || *whole > std::numeric_limits<qint32>::max() ||
        *whole < std::numeric_limits<qint32>::min())
        return QLocale().toString(u, 'g', 6);
    QString t = QString::number(*whole);
    const qsizetype missing = 6 - t.size();
    if (missing > 0)
        t.prepend(QString(2 * missing, u' '));
    return t;
}
