// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweep_plot.h"

#include "axis_ticks.h"
#include "numbers.h"
#include "plot_pixel.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// The texts of this drawing, in the translations' context SweepPlot.
struct SweepTexts {
    // Supplies tr() to the free functions here, which have no QObject class of their own to take
    // it from.
    Q_DECLARE_TR_FUNCTIONS(SweepPlot)
};

// At most this many ticks along the parameter axis.
constexpr int kMostParameterTicks = 10;
// A run whose prey still vary by more than this share of their highest value is not settled.
constexpr double kSettledSpread = 0.01;

// Writes four significant digits in the user's locale, so 12.3456 becomes 12.35 with a decimal
// point; from a million on, in either sign, compactNumber() takes over.
QString number(double value) {
    if (std::abs(value) >= 1e6)
        return compactNumber(value, 4);
    return QLocale().toString(value, 'g', 4);
}

// One decimal at most, in the user's locale.
QString oneDecimal(double value) {
    // 12.34 becomes 12.3. From 1e15 on, ten times the value passes the range where a double holds
    // every whole number, so rounding to tenths has no meaning and the value is written as it is.
    return std::fabs(value) < 1e15 ? generalFormat(std::round(value * 10) / 10)
                                   : generalFormat(value);
}

// The ranges of both axes: from and to are the parameter values at the left and right ends, and M
// is the value at the top, with 0 at the bottom. xOf() and yOf() divide by to - from and by M, so
// scaleOf() keeps both above 0.
struct Scale {
    double from = 0, to = 1, M = 1;
};

// Linear and not clamped: a value outside from to to lands outside the plot, so callers check
// first where that can happen.
int xOf(const PlotGeometry& g, const Scale& s, double value) {
    return g.XLeft + plotPixel((g.XRight - g.XLeft) * ((value - s.from) / (s.to - s.from)));
}

// Pixel rows grow downwards, hence the subtraction from YBottom. The clamp keeps a value above M
// on the top edge and a negative one on the axis.
int yOf(const PlotGeometry& g, const Scale& s, double value) {
    return g.YBottom - plotPixel((g.YBottom - g.YTop) * (std::clamp(value, 0.0, s.M) / s.M));
}

// Needs at least one point, and takes the ends of the range from the first and last, so the points
// have to be in the order of their values.
Scale scaleOf(const SweepPlot& sweep) {
    Scale s{sweep.points.front().value, sweep.points.back().value, 0};
    // A single point has no width to divide by: a sweep at 3 alone gets the axis 2.5 to 3.5, with
    // the point in the middle.
    if (!(s.to > s.from)) {
        s.from -= 0.5;
        s.to += 0.5;
    }
    for (const core::SweepPoint& p : sweep.points) {
        // The highs suffice, as the lows do not exceed them. One infinite value would press every
        // other onto the axis, so only finite ones count.
        for (const double v : {p.preyHigh, p.predatorHigh})
            if (std::isfinite(v))
                s.M = std::max(s.M, v);
        if (p.equilibrium && std::isfinite(p.equilibrium->N) && std::isfinite(p.equilibrium->P))
            s.M = std::max({s.M, p.equilibrium->N, p.equilibrium->P});
    }
    // Where all values are 0 or none is finite, any positive height will do to keep yOf() from
    // dividing by 0.
    if (!(s.M > 0))
        s.M = 1;
    return s;
}

// The ticks of the parameter axis at yBottom, at a step of 1, 2 or 5 times a power of ten.
void drawParameterTicks(Canvas& canvas, const PlotGeometry& g, const Scale& s, int titleLeft) {
    const double range = s.to - s.from;
    // Starts from the power of ten at or below the range and takes the first factor that leaves at
    // most ten steps. A range of 30 starts at 10: the factors 0.1 and 0.2 give 30 and 15 steps,
    // 0.5 gives 6, so the step is 5.
    double step = std::pow(10.0, std::floor(std::log10(range)));
    for (const double factor : {0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0}) {
        if (range / (step * factor) <= kMostParameterTicks) {
            step *= factor;
            break;
        }
    }
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(1);
    canvas.setFontColor(clBlack);
    // k counts whole steps, so rounding errors do not add up from tick to tick. The small
    // tolerances keep a tick that falls on an end of the axis: from 0 to 0.3 the step is 0.05, and
    // 6 × 0.05 comes out just above 0.3.
    const double first = std::ceil(s.from / step - 1e-9);
    for (double k = first; k * step <= s.to + step * 1e-9; ++k) {
        // With from at 0, the ceil above yields -0.0. A plain 0 keeps the minus sign out of the
        // label.
        const double value = std::abs(k) < 1e-9 ? 0 : k * step;
        const int x = xOf(g, s, value);
        canvas.Line(x, g.YBottom, x, g.YBottom + 5);
        const QString label = number(value);
        const int left = x - canvas.textWidth(label) / 2;
        // The axis title stands on the same row as the labels. A label that would come within 6
        // pixels of it is left out, while its tick stays.
        if (left + canvas.textWidth(label) + 6 < titleLeft)
            canvas.TextOut(left, g.YBottom + 7, label);
    }
}

// The equilibrium's value at a point, where it has one.
std::optional<double> equilibriumOf(const core::SweepPoint& p, bool prey) {
    if (!p.equilibrium)
        return std::nullopt;
    const double v = prey ? p.equilibrium->N : p.equilibrium->P;
    // A value that is not finite counts as none, which breaks the line there.
    return std::isfinite(v) ? std::optional(v) : std::nullopt;
}

// Draws one segment for each pair of neighbouring points, so the pen style can change along the
// line and a point without an equilibrium leaves a gap.
void drawEquilibriumLine(Canvas& canvas, const PlotGeometry& g, const Scale& s,
                         const SweepPlot& sweep, bool prey) {
    canvas.setPenColor(prey ? clBlue : clRed);
    canvas.setPenWidth(2);
    for (std::size_t i = 1; i < sweep.points.size(); ++i) {
        const core::SweepPoint& a = sweep.points[i - 1];
        const core::SweepPoint& b = sweep.points[i];
        const auto va = equilibriumOf(a, prey);
        const auto vb = equilibriumOf(b, prey);
        // Also guards the next statement: a value on both sides means that both equilibria exist
        // and can be read.
        if (!va || !vb)
            continue;
        // Both ends have to be stable for a solid segment, so the one that crosses from a stable
        // point to an unstable one is dashed.
        const bool stable = a.equilibrium->stability == core::Stability::Stable &&
                            b.equilibrium->stability == core::Stability::Stable;
        canvas.setPenStyle(stable ? Canvas::PenStyle::Solid : Canvas::PenStyle::Dash);
        canvas.Line(xOf(g, s, a.value), yOf(g, s, *va), xOf(g, s, b.value), yOf(g, s, *vb));
    }
    // The dots and ticks drawn later do not set a pen style and would otherwise inherit the
    // dashes.
    canvas.setPenStyle(Canvas::PenStyle::Solid);
}

// Where a run settles, its lowest and highest values fall on nearly the same pixel and their two
// dots look like one. Predators come second, so red covers blue where they meet.
void drawExtremes(Canvas& canvas, const PlotGeometry& g, const Scale& s, const SweepPlot& sweep) {
    canvas.setPenWidth(1);
    for (const core::SweepPoint& p : sweep.points) {
        const int x = xOf(g, s, p.value);
        for (const auto& [low, high, color] : {std::tuple{p.preyLow, p.preyHigh, clBlue},
                                               std::tuple{p.predatorLow, p.predatorHigh, clRed}}) {
            canvas.setPenColor(color);
            canvas.setBrushColor(color);
            for (const double v : {low, high}) {
                if (!std::isfinite(v))
                    continue;
                const int y = yOf(g, s, v);
                canvas.Ellipse(x - 3, y - 3, x + 4, y + 4);
            }
        }
    }
    // The brush would otherwise stay red for whatever is drawn next.
    canvas.setBrushColor(clWhite);
}

} // namespace

// Keeps a fixed order, which the panel's list shows and setRun() compares.
std::vector<core::SweptParameter> sweepableParameters(const ParameterSet& p) {
    using core::SweptParameter;
    std::vector<SweptParameter> list{SweptParameter::PreyGrowthRate, SweptParameter::PredationRate,
                                     SweptParameter::PredatorDeathRate};
    // Exactly one of the two is offered: a nonzero efficiency stands in for a growth rate of the
    // predators' own.
    list.push_back(p.PredationEfficiency != 0 ? SweptParameter::PredationEfficiency
                                              : SweptParameter::PredatorGrowthRate);
    if (p.LogisticGrowth)
        list.push_back(SweptParameter::CarryingCapacity);
    if (p.SaturatingPredation)
        list.push_back(SweptParameter::HandlingTime);
    if (p.Harvesting) {
        list.push_back(SweptParameter::PreyHarvestRate);
        list.push_back(SweptParameter::PredatorHarvestRate);
    }
    list.push_back(SweptParameter::Prey0);
    list.push_back(SweptParameter::Predator0);
    return list;
}

QString sweptParameterName(core::SweptParameter parameter) {
    using core::SweptParameter;
    // The names are symbols and bypass translation. A new enumerator needs its case here, or its
    // axis title and list entry stay empty.
    switch (parameter) {
    case SweptParameter::PreyGrowthRate:
        return QStringLiteral("a");
    case SweptParameter::PredationRate:
        return QStringLiteral("b");
    case SweptParameter::PredatorDeathRate:
        return QStringLiteral("c");
    case SweptParameter::PredatorGrowthRate:
        return QStringLiteral("d");
    case SweptParameter::PredationEfficiency:
        return QStringLiteral("ε");
    case SweptParameter::CarryingCapacity:
        return QStringLiteral("K");
    case SweptParameter::HandlingTime:
        return QStringLiteral("h");
    case SweptParameter::PreyHarvestRate:
        return QStringLiteral("qN");
    case SweptParameter::PredatorHarvestRate:
        return QStringLiteral("qP");
    case SweptParameter::Prey0:
        return QStringLiteral("N0");
    case SweptParameter::Predator0:
        return QStringLiteral("P0");
    }
    return {};
}

// Reads from the same modelParameters() conversion that request() uses for the base of a sweep, so
// the result can be compared with the swept values.
double sweptValue(const ParameterSet& parameters, core::SweptParameter parameter) {
    core::Parameters model = modelParameters(parameters);
    return core::sweptField(model, parameter);
}

bool cycles(const core::SweepPoint& point) {
    if (point.period)
        return true;
    // Just past the threshold the cycle still grows at the end of the run: its maxima do not
    // yet keep their height, but the equilibrium it leaves is unstable.
    const bool unstable =
        point.equilibrium && point.equilibrium->stability == core::Stability::Unstable;
    // The spread is relative to the highest prey: 98 to 100 counts as a cycle, 99.5 to 100 does
    // not. Without a period, a wide spread around an equilibrium that is not unstable does not
    // count either.
    return unstable && point.preyHigh - point.preyLow > kSettledSpread * point.preyHigh;
}

void sweepPlotDraw(Canvas& canvas, const PlotGeometry& g, const SweepPlot& sweep) {
    GraphClear(canvas, g.GraphWidth, g.GraphHeight);
    const auto finish = [&] { restoreCanvasDefaults(canvas); };
    // Leaves a cleared canvas, and has to come before scaleOf(), which reads the first and last
    // points.
    if (sweep.points.empty()) {
        finish();
        return;
    }
    const Scale s = scaleOf(sweep);
    const ParameterSet& p = sweep.parameters;

    canvas.setPenColor(clBlack);
    canvas.setPenWidth(1);
    canvas.Line(g.XLeft - 20, g.YBottom, g.XRight + 20, g.YBottom);
    canvas.Line(g.XLeft, g.YTop - 40, g.XLeft, g.YBottom + 20);
    graphDrawLegend(canvas, g.XLeft, g.GraphWidth / 2, p.PreyName, p.PredatorName);

    const QString title = sweptParameterName(sweep.parameter);
    // Measured before the ticks are drawn, because drawParameterTicks() needs the title's left
    // edge to keep its labels clear of it.
    const int titleLeft = g.GraphWidth - 8 - canvas.textWidth(title);
    canvas.setFontColor(clBlack);
    canvas.TextOut(titleLeft, g.YBottom + 7, title);

    const double panel = sweptValue(p, sweep.parameter);
    // The run's own value may lie outside the range the user chose, and xOf() would then put the
    // line outside the plot.
    if (panel >= s.from && panel <= s.to) {
        const int x = xOf(g, s, panel);
        canvas.setPenColor(clGray);
        canvas.Line(x, g.YTop - 20, x, g.YBottom);
    }

    // The lines go first so that the dots lie on top of them.
    drawEquilibriumLine(canvas, g, s, sweep, true);
    drawEquilibriumLine(canvas, g, s, sweep, false);
    drawExtremes(canvas, g, s, sweep);

    const QString key = SweepTexts::tr("dots: lowest and highest after the transient; lines: "
                                       "equilibrium N*, P* (dashed where unstable)");
    canvas.setFontColor(clBlack);
    canvas.TextOut(g.GraphWidth - 8 - canvas.textWidth(key), 3, key);
    const auto last = std::find_if(sweep.points.rbegin(), sweep.points.rend(),
                                   [](const core::SweepPoint& point) { return cycles(point); });
    if (last != sweep.points.rend()) {
        const QString period = SweepTexts::tr("period at %1 = %2: %3 years")
                                   .arg(title, number(last->value), oneDecimal(*last->period));
        canvas.TextOut(g.GraphWidth - 8 - canvas.textWidth(period), 18, period);
    }

    drawParameterTicks(canvas, g, s, titleLeft);
    canvas.setPenColor(clBlack);
    drawValueTicks(canvas, s.M, g.XLeft, g.YTop, g.YBottom, false);
    finish();
}

QString sweepDescription(const SweepPlot& sweep) {
    if (sweep.points.empty())
        return {};
    const QString name = sweptParameterName(sweep.parameter);
    QStringList sentences{
        SweepTexts::tr("The lowest and highest prey and predators after the transient against "
                       "%1 from %2 to %3, with the equilibrium.")
            .arg(name, number(sweep.points.front().value), number(sweep.points.back().value))};
    const auto& points = sweep.points;
    // Compares neighbours and adds a sentence at every change. Runs that settle at 1 and 2, cycle
    // at 3 and 4 and settle at 5 give two: settling up to 2 and cycling from 3, then cycling up to
    // 4 and settling from 5.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const bool before = cycles(points[i - 1]);
        if (before == cycles(points[i]))
            continue;
        const QString up = number(points[i - 1].value);
        const QString from = number(points[i].value);
        sentences << (before ? SweepTexts::tr("The prey and predators cycle up to %1 = %2 and "
                                              "settle from %1 = %3.")
                             : SweepTexts::tr("The prey and predators settle up to %1 = %2 and "
                                              "cycle from %1 = %3."))
                         .arg(name, up, from);
    }
    // Only the opening sentence means that no change was found, so the first point speaks for all.
    // A sweep of one point ends here too.
    if (sentences.size() == 1)
        sentences << (cycles(points.front())
                          ? SweepTexts::tr("The prey and predators cycle over the whole range.")
                          : SweepTexts::tr("The prey and predators settle over the whole range."));
    return sentences.join(u' ');
}
