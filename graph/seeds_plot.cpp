// SPDX-License-Identifier: GPL-3.0-or-later
#include "seeds_plot.h"

#include "axis_ticks.h"
#include "curve_columns.h"
#include "kept_runs.h"
#include "numbers.h"
#include "plot_pixel.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The texts of this drawing, in the translations' context SeedsPlot.
struct SeedsTexts {
    // Gives the free functions below a tr() of their own, as none of them belongs to a QObject
    // class.
    Q_DECLARE_TR_FUNCTIONS(SeedsPlot)
};

// The upper limit on histogram bars; extinctionBinYears widens the bars until the period fits.
constexpr int kMostBins = 50;
// The populations' scale reaches at most this many times the deterministic run's maximum.
constexpr double kMostAboveDeterministic = 3;
// The share of the plot's height the populations take; the shares of dying out take the rest,
// after a gap for the populations' time labels and the lower plot's title.
constexpr double kPopulationsShare = 0.54;
constexpr int kLowerGap = 55;

const TColor kPreyBand = paler(clBlue, 80);
const TColor kPredatorBand = paler(clRed, 80);
const TColor kBothBands = paler(clPurple, 72);

// A number for the notes and the description: digits up to a million, then "2.1·10⁶".
QString number(double value) {
    if (std::abs(value) >= 1e6)
        return compactNumber(value, 2);
    return QLocale().toString(value, 'g', 4);
}

// Takes a fraction, not a percentage: 0.123 becomes "12.3 %".
QString percent(double share) {
    return SeedsTexts::tr("%1 %").arg(QLocale().toString(share * 100, 'g', 3));
}

QString capitalised(QString name) {
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

// Where the two plots lie.
struct Layout {
    PlotGeometry populations, shares;
};

// Both plots keep the full width and differ only in their vertical ends. With YTop 50 and YBottom
// 550 the populations end near 320, and the shares run from 55 pixels below that to 550.
Layout layoutOf(const PlotGeometry& g) {
    Layout l{g, g};
    l.populations.YBottom = g.YTop + plotPixel((g.YBottom - g.YTop) * kPopulationsShare);
    l.shares.YTop = l.populations.YBottom + kLowerGap;
    return l;
}

// The start value is rounded first, so a species starting at 0.4 counts as absent and gets no
// band, median or note.
bool preyShown(const ParameterSet& p) {
    return std::nearbyint(p.Prey0) > 0;
}

bool predatorsShown(const ParameterSet& p) {
    return std::nearbyint(p.Predator0) > 0;
}

// The axes of one plot, as the time plot draws them, with "[Years]" and the time ticks.
void drawAxes(Canvas& canvas, const PlotGeometry& g, qint32 years) {
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(1);
    canvas.Line(g.XLeft - 20, g.YBottom, g.XRight + 20, g.YBottom);
    canvas.Line(g.XLeft, g.YTop - 20, g.XLeft, g.YBottom + 20);
    canvas.setFontColor(clBlack);
    canvas.TextOut(g.XRight - 15, g.YBottom + 7, QCoreApplication::translate("Plot", "[Years]"));
    drawTimeTicks(canvas, years, g.XLeft, g.XRight, g.YBottom);
}

// Low and high ends of a band, a pixel column at a time: the rows' values joined by straight
// lines, so that rows further apart than a pixel leave no gap.
struct BandColumns {
    int left = 0;
    std::vector<int> top, bottom; // bitmap rows; top > bottom where the column is empty
};

// Reads the first `count` rows, so count must not exceed rows.size(). Each row marks its own
// column, and the columns up to the next row are interpolated; rows that share a column widen its
// extent.
BandColumns bandColumns(const PlotGeometry& g, const CurveMapping& place,
                        const std::vector<core::SeedsRow>& rows, std::size_t count, bool prey) {
    BandColumns band;
    band.left = g.XLeft;
    // Kept from going negative, which as an unsigned size would ask for a huge vector.
    const std::size_t width = static_cast<std::size_t>(std::max(g.XRight - g.XLeft + 1, 0));
    // These starting values make a column empty, with top beyond bottom, and let the first mark
    // replace both through min and max.
    band.top.assign(width, std::numeric_limits<int>::max());
    band.bottom.assign(width, std::numeric_limits<int>::min());
    // The value is held to the scale before it is mapped, so a far larger one does not reach the
    // pixel conversion; the pixel is then held inside the plot.
    const auto clampY = [&](double value) {
        return std::clamp(place.y(std::clamp(value, 0.0, place.maximum)), g.YTop, g.YBottom);
    };
    const auto mark = [&](int x, int yHigh, int yLow) {
        if (x < g.XLeft || x > g.XRight)
            return;
        const auto i = static_cast<std::size_t>(x - g.XLeft);
        // Pixel rows count downwards, so the high value has the smaller y and the top takes the
        // minimum.
        band.top[i] = std::min(band.top[i], yHigh);
        band.bottom[i] = std::max(band.bottom[i], yLow);
    };
    for (std::size_t r = 0; r < count; ++r) {
        const core::SeedsRow& a = rows[r];
        const double lowA = prey ? a.prey5 : a.predator5;
        const double highA = prey ? a.prey95 : a.predator95;
        const int xa = place.x(a.t);
        mark(xa, clampY(highA), clampY(lowA));
        if (r + 1 == count)
            break;
        const core::SeedsRow& b = rows[r + 1];
        const double lowB = prey ? b.prey5 : b.predator5;
        const double highB = prey ? b.prey95 : b.predator95;
        const int xb = place.x(b.t);
        // Only the columns strictly between the two rows: for xa = 10 and xb = 14 these are 11, 12
        // and 13, with f = 0.25, 0.5 and 0.75. Column xb is marked when its own row comes round.
        // Rows in the same or adjacent columns skip the loop, so the division never meets a zero.
        for (int x = xa + 1; x < xb; ++x) {
            const double f = static_cast<double>(x - xa) / (xb - xa);
            mark(x, clampY(highA + (highB - highA) * f), clampY(lowA + (lowB - lowA) * f));
        }
    }
    return band;
}

// Fills the columns from top to bottom in the colour, neighbours of the same extent as one
// rectangle.
void fillColumns(Canvas& canvas, int left, const std::vector<int>& top,
                 const std::vector<int>& bottom, TColor color) {
    canvas.setPenColor(color);
    canvas.setBrushColor(color);
    canvas.setPenWidth(1);
    std::size_t i = 0;
    while (i < top.size()) {
        if (top[i] > bottom[i]) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < top.size() && top[end] == top[i] && bottom[end] == bottom[i])
            ++end;
        // The right and bottom edges are passed as one past the last column and row: `end` is
        // already the first column that differs, and the bottom gets its + 1 here.
        canvas.Rectangle(left + static_cast<int>(i), top[i], left + static_cast<int>(end),
                         bottom[i] + 1);
        i = end;
    }
}

// Paints the prey band, the predator band over it, and last their overlap in a third colour, so
// that neither hides the other. A species that is not shown has no band, and then there is no
// overlap either.
void drawBands(Canvas& canvas, const PlotGeometry& g, const CurveMapping& place,
               const SeedsPlot& seeds, std::size_t count) {
    const ParameterSet& p = seeds.parameters;
    std::optional<BandColumns> prey, predators;
    if (preyShown(p))
        prey = bandColumns(g, place, seeds.result.rows, count, true);
    if (predatorsShown(p))
        predators = bandColumns(g, place, seeds.result.rows, count, false);
    if (prey)
        fillColumns(canvas, prey->left, prey->top, prey->bottom, kPreyBand);
    if (predators)
        fillColumns(canvas, predators->left, predators->top, predators->bottom, kPredatorBand);
    if (prey && predators) {
        // The overlap of two extents runs from the lower of the tops to the higher of the bottoms.
        // Prey at 100 to 200 and predators at 150 to 260 share 150 to 200; with prey at 100 to 120
        // the result is 150 to 120, which fillColumns skips as empty. Both bands have the same
        // width because they come from the same geometry.
        std::vector<int> top(prey->top.size()), bottom(prey->top.size());
        for (std::size_t i = 0; i < top.size(); ++i) {
            top[i] = std::max(prey->top[i], predators->top[i]);
            bottom[i] = std::min(prey->bottom[i], predators->bottom[i]);
        }
        fillColumns(canvas, prey->left, top, bottom, kBothBands);
    }
    // Keeps the band's colour from carrying over into what is drawn next.
    canvas.setBrushColor(clWhite);
}

// A line through the rows' values, left out where they pass the top of the scale: it ends and
// starts again where it crosses the top.
template <typename Value>
void drawRowLine(Canvas& canvas, const CurveMapping& place, const std::vector<core::SeedsRow>& rows,
                 std::size_t count, Value value) {
    const double M = place.maximum;
    // The column where the line from row r - 1 to row r meets the top of the scale. From 50 in
    // year 2 to 150 in year 3 with M = 100, it is met at year 2.5. It is called only when exactly
    // one of the two values is above M, so they differ and the division is defined.
    const auto crossing = [&](std::size_t r) {
        const double v0 = value(rows[r - 1]), v1 = value(rows[r]);
        const double t = rows[r - 1].t + (rows[r].t - rows[r - 1].t) * ((M - v0) / (v1 - v0));
        return place.x(t);
    };
    for (std::size_t r = 0; r < count; ++r) {
        const double v = value(rows[r]);
        const bool inside = v <= M;
        const bool before = r > 0 && value(rows[r - 1]) <= M;
        const int x = place.x(rows[r].t);
        // Coming back from above the scale, the pen is set on the top edge first, so the LineTo
        // below draws just the visible part of the segment.
        if (inside && r > 0 && !before)
            canvas.MoveTo(crossing(r), place.y(M));
        if (inside) {
            if (r == 0)
                canvas.MoveTo(x, place.y(v));
            else
                canvas.LineTo(x, place.y(v));
        } else if (before) {
            // Leaving the scale, the line stops at the top edge. When both rows are above it,
            // neither branch draws anything.
            canvas.LineTo(crossing(r), place.y(M));
        }
    }
}

// The key at the top right: a line of the runs and, under it, a swatch of each kind of curve
// with its name. Returns the left edge of the key.
int drawKey(Canvas& canvas, const PlotGeometry& g, const SeedsPlot& seeds) {
    const int right = g.GraphWidth - 8;
    const int seedsCount = seeds.result.seeds;
    // The last seed is part of the range, so 100 runs from seed 7 are given as 7 to 106. The max
    // keeps a count of zero from wrapping below the first seed.
    const QString runs =
        SeedsTexts::tr("%1 stochastic runs, seeds %2 to %3")
            .arg(seedsCount)
            .arg(seeds.firstSeed)
            .arg(seeds.firstSeed + static_cast<quint64>(std::max(seedsCount, 1) - 1));
    canvas.setBrushColor(clWhite);
    canvas.setFontColor(clBlack);
    int left = right - canvas.textWidth(runs);
    canvas.TextOut(left, 3, runs);

    const QString band = SeedsTexts::tr("5–95 % of the runs");
    const QString median = SeedsTexts::tr("median");
    const QString deterministic = SeedsTexts::tr("deterministic run");
    constexpr int kSwatch = 22, kAfterSwatch = 5, kBetween = 16;
    // The second line is laid out from left to right, so its full width is taken off the right
    // edge first: the three texts, three swatches with their gaps (81 pixels) and two spaces
    // between the items (32). A change to the items below must be made in this sum too.
    int x = right - (canvas.textWidth(band) + canvas.textWidth(median) +
                     canvas.textWidth(deterministic) + 3 * (kSwatch + kAfterSwatch) + 2 * kBetween);
    left = std::min(left, x);
    const int y = 18, middle = y + canvas.textHeight() / 2;
    // Grey, since this one swatch stands for the bands of both species.
    canvas.setPenColor(paler(clGray, 60));
    canvas.setBrushColor(paler(clGray, 60));
    canvas.Rectangle(x, middle - 5, x + kSwatch, middle + 5);
    canvas.setBrushColor(clWhite);
    x += kSwatch + kAfterSwatch;
    canvas.TextOut(x, y, band);
    x += canvas.textWidth(band) + kBetween;
    canvas.setPenColor(clBlack);
    // The pens here repeat those of drawPopulations: two pixels wide for a median, one pixel and
    // dashed for the deterministic run. Change them together.
    canvas.setPenWidth(2);
    canvas.Line(x, middle, x + kSwatch, middle);
    canvas.setPenWidth(1);
    x += kSwatch + kAfterSwatch;
    canvas.TextOut(x, y, median);
    x += canvas.textWidth(median) + kBetween;
    canvas.setPenStyle(Canvas::PenStyle::Dash);
    canvas.Line(x, middle, x + kSwatch, middle);
    canvas.setPenStyle(Canvas::PenStyle::Solid);
    x += kSwatch + kAfterSwatch;
    canvas.TextOut(x, y, deterministic);
    return left;
}

// The notes under the key: the species whose runs pass the top of the scale, and where the
// band ends before the period does.
void drawNotes(Canvas& canvas, const PlotGeometry& g, const SeedsPlot& seeds, double M,
               std::size_t count) {
    const ParameterSet& p = seeds.parameters;
    const std::vector<core::SeedsRow>& rows = seeds.result.rows;
    int y = 33;
    // Each note is set against the right edge and moves y on, so the notes stack at 33, 46 and 59
    // however many of them apply.
    const auto note = [&](const QString& text, TColor color) {
        canvas.setBrushColor(clWhite);
        canvas.setFontColor(color);
        canvas.TextOut(g.GraphWidth - 8 - canvas.textWidth(text), y, text);
        y += 13;
    };
    for (const auto& [shown, name, color, prey] :
         {std::tuple{preyShown(p), p.PreyName, clBlue, true},
          std::tuple{predatorsShown(p), p.PredatorName, clRed, false}}) {
        if (!shown)
            continue;
        double band = 0, median = 0;
        std::optional<double> passes; // the first row whose median is beyond the scale
        // Only the rows of the band are searched, so the note speaks of what the plot shows. The
        // maxima are kept unclamped, because they are the values the scale cuts off.
        for (std::size_t r = 0; r < count; ++r) {
            const double m = prey ? rows[r].preyMedian : rows[r].predatorMedian;
            band = std::max(band, prey ? rows[r].prey95 : rows[r].predator95);
            median = std::max(median, m);
            if (m > M && !passes)
                passes = rows[r].t;
        }
        // The median's note also gives the band's maximum, so a species gets one note at most; the
        // shorter one is for a band that passes the scale while its median stays within it.
        if (passes)
            note(SeedsTexts::tr("%1 beyond the scale: the median passes it in year %2 and "
                                "reaches %3, the band %4")
                     .arg(capitalised(name), fixedFormat(*passes, 1), number(median), number(band)),
                 color);
        else if (band > M)
            note(SeedsTexts::tr("%1 beyond the scale: the band reaches %2")
                     .arg(capitalised(name), number(band)),
                 color);
    }
    if (count < rows.size() && count > 0) {
        // Runs that did not fail but are missing from the last row: with 1000 seeds, 10 failed and
        // 940 runs in the last row, 50 stopped. A count of 0 gets no note, as there would be no
        // last band row to take the year from.
        const int stopped = seeds.result.seeds - seeds.result.failed - rows.back().runs;
        note(SeedsTexts::tr("%1 runs stopped at the event bound: the band ends at year %2")
                 .arg(stopped)
                 .arg(fixedFormat(rows[count - 1].t, 1)),
             clBlack);
    }
    canvas.setFontColor(clDefault);
}

// Draws from back to front: bands, axes, the dashed deterministic curves, then the medians. All of
// them use the same M and the same years, without which the curves could not be compared with the
// bands.
void drawPopulations(Canvas& canvas, const PlotGeometry& g, const PlotRun& deterministic,
                     const SeedsPlot& seeds) {
    const ParameterSet& p = seeds.parameters;
    const qint32 years = p.Years;
    const double M = seedsScaleMaximum(deterministic, seeds);
    const CurveMapping place = curveMappingOf(g, years, M);
    const std::size_t count = bandRows(seeds.result);
    drawBands(canvas, g, place, seeds, count);
    drawAxes(canvas, g, years);
    canvas.setPenColor(clBlack);
    drawValueTicks(canvas, M, g.XLeft, g.YTop, g.YBottom, false);

    canvas.setPenWidth(1);
    canvas.setPenStyle(Canvas::PenStyle::Dash);
    // A deterministic curve is left out when its run starts at zero; testing for an empty vector
    // first keeps the access to element 0 valid.
    if (!deterministic.Preys.empty() && deterministic.Preys[0] != 0) {
        canvas.setPenColor(clBlue);
        drawRunCurve(canvas, g, deterministic, deterministic.Preys, years, M);
    }
    if (!deterministic.Predators.empty() && deterministic.Predators[0] != 0) {
        canvas.setPenColor(clRed);
        drawRunCurve(canvas, g, deterministic, deterministic.Predators, years, M);
    }
    canvas.setPenStyle(Canvas::PenStyle::Solid);
    canvas.setPenWidth(2);
    const std::vector<core::SeedsRow>& rows = seeds.result.rows;
    if (preyShown(p)) {
        canvas.setPenColor(clBlue);
        drawRowLine(canvas, place, rows, count,
                    [](const core::SeedsRow& row) { return row.preyMedian; });
    }
    if (predatorsShown(p)) {
        canvas.setPenColor(clRed);
        drawRowLine(canvas, place, rows, count,
                    [](const core::SeedsRow& row) { return row.predatorMedian; });
    }
    canvas.setPenWidth(1);
    // The key comes before the legend because its left edge is the limit the legend is given.
    const int keyLeft = drawKey(canvas, g, seeds);
    graphDrawLegend(canvas, g.XLeft, keyLeft - 8, p.PreyName, p.PredatorName);
    drawNotes(canvas, g, seeds, M, count);
}

// The scale of the shares: the first of 10, 20, 50 and 100 % that holds the largest.
double shareScale(const core::SeedsResult& result) {
    double most = 0;
    for (const core::SeedsRow& row : result.rows)
        most = std::max({most, row.preyExtinct, row.predatorExtinct});
    for (const double scale : {0.1, 0.2, 0.5})
        if (most <= scale)
            return scale;
    return 1;
}

void drawShares(Canvas& canvas, const PlotGeometry& g, const SeedsPlot& seeds) {
    const ParameterSet& p = seeds.parameters;
    const qint32 years = p.Years;
    const core::SeedsResult& result = seeds.result;
    const double S = shareScale(result);
    const CurveMapping place = curveMappingOf(g, years, S);
    // Failed runs do not count towards the shares. The lower limit of 1 avoids a division by zero
    // when every run failed.
    const int counted = std::max(result.seeds - result.failed, 1);

    // The bars, each species in its half of the bar's years.
    for (const ExtinctionBin& bin : extinctionHistogram(result, years)) {
        // The last bin may reach past the period and is cut there: 101 years in bins of 5 end with
        // one from 100 to 105, drawn to 101.
        const int from = place.x(bin.from), to = place.x(std::min<double>(bin.to, years));
        const int middle = (from + to) / 2;
        for (const auto& [runs, color, left, right] :
             {std::tuple{bin.prey, clBlue, from + 1, middle},
              std::tuple{bin.predators, clRed, middle, to - 1}}) {
            // In a narrow plot a half bar can have no width left after its one-pixel margin, and
            // is then skipped.
            if (runs == 0 || right <= left)
                continue;
            const int top = place.y(static_cast<double>(runs) / counted);
            canvas.setPenColor(color);
            canvas.setBrushColor(paler(color, 55));
            // At least one pixel high, so that a single run among thousands still leaves a mark.
            canvas.Rectangle(left, std::min(top, g.YBottom - 1), right, g.YBottom);
        }
    }
    canvas.setBrushColor(clWhite);
    // Drawn after the bars, which would otherwise cover the time axis and its ticks.
    drawAxes(canvas, g, years);

    // The shares' ticks, five steps up to the scale.
    canvas.setPenColor(clBlack);
    canvas.setFontColor(clBlack);
    for (int k = 1; k <= 5; ++k) {
        // For a scale of 0.2 the labels are 4, 8, 12, 16 and 20 %.
        const double share = S * k / 5;
        const int y = place.y(share);
        canvas.Line(g.XLeft - 5, y, g.XLeft + 5, y);
        const QString label = percent(share);
        canvas.TextOut(g.XLeft - 8 - canvas.textWidth(label), y - canvas.textHeight() / 2, label);
    }

    // Unlike the medians, these lines run over all the rows, also past the point where the band
    // ends.
    canvas.setPenWidth(2);
    if (preyShown(p)) {
        canvas.setPenColor(clBlue);
        drawRowLine(canvas, place, result.rows, result.rows.size(),
                    [](const core::SeedsRow& row) { return row.preyExtinct; });
    }
    if (predatorsShown(p)) {
        canvas.setPenColor(clRed);
        drawRowLine(canvas, place, result.rows, result.rows.size(),
                    [](const core::SeedsRow& row) { return row.predatorExtinct; });
    }
    canvas.setPenWidth(1);

    // The title at the left and the key at the right, above the plot.
    const int y = g.YTop - 28;
    canvas.setBrushColor(clWhite);
    canvas.setFontColor(clBlack);
    canvas.TextOut(g.XLeft + 8, y, SeedsTexts::tr("Died out: share of the runs"));
    const double bin = extinctionBinYears(years);
    const QString key =
        bin == 1 ? SeedsTexts::tr("line: died out by then; bars: died out in that year")
                 : SeedsTexts::tr("line: died out by then; bars: died out in those %1 years")
                       .arg(generalFormat(bin));
    canvas.TextOut(g.GraphWidth - 8 - canvas.textWidth(key), y, key);
    if (result.preyDieOuts.empty() && result.predatorDieOuts.empty()) {
        const QString none = SeedsTexts::tr("No species died out in any run.");
        canvas.TextOut((g.XLeft + g.XRight - canvas.textWidth(none)) / 2,
                       (g.YTop + g.YBottom) / 2 - canvas.textHeight(), none);
    }
}

} // namespace

// Tries 1, 2, 5, 10, 20, 50 and so on, and returns the first width that covers the years with at
// most kMostBins bars: 50 years give 1, 51 give 2, 120 give 5. A period of zero or less gives 1.
double extinctionBinYears(qint32 years) {
    for (double decade = 1;; decade *= 10)
        for (const double width : {decade, 2 * decade, 5 * decade})
            if (years <= kMostBins * width)
                return width;
}

std::vector<ExtinctionBin> extinctionHistogram(const core::SeedsResult& result, qint32 years) {
    const double width = extinctionBinYears(years);
    // The small amount taken off keeps a quotient that rounding left just above a whole number
    // from adding an empty bin. There is at least one bin, which binOf needs for its upper limit.
    const auto count = static_cast<std::size_t>(std::max(1.0, std::ceil(years / width - 1e-9)));
    std::vector<ExtinctionBin> bins(count);
    for (std::size_t i = 0; i < count; ++i)
        bins[i] = {static_cast<double>(i) * width, static_cast<double>(i + 1) * width, 0, 0};
    // A bin holds its upper end but not its lower: with a width of 5, t = 5 falls in bin 0 and t =
    // 5.1 in bin 1. A time of 0 would give -1 and is clamped to the first bin; one past the end
    // goes into the last.
    const auto binOf = [&](double t) {
        const double at = std::ceil(t / width) - 1;
        return static_cast<std::size_t>(std::clamp(at, 0.0, static_cast<double>(count - 1)));
    };
    for (const double t : result.preyDieOuts)
        ++bins[binOf(t)].prey;
    for (const double t : result.predatorDieOuts)
        ++bins[binOf(t)].predators;
    return bins;
}

// Counts the leading rows that still include every run that did not fail. Values of a later row
// would rest on fewer runs and could not be compared with those before. With 990 runs counted,
// rows of 990, 990 and 985 runs give 2; if all runs failed the result is 0.
std::size_t bandRows(const core::SeedsResult& result) {
    const int counted = result.seeds - result.failed;
    std::size_t count = 0;
    while (count < result.rows.size() && counted > 0 && result.rows[count].runs == counted)
        ++count;
    return count;
}

// Takes the larger of the deterministic maximum and the highest 95 % value, limited by the
// deterministic one: with 100 there, a band up to 250 gives 250 and one up to 500 gives 300, and
// drawNotes then reports what lies beyond. Without a deterministic maximum the band alone decides.
double seedsScaleMaximum(const PlotRun& deterministic, const SeedsPlot& seeds) {
    double determined = 0;
    if (!deterministic.Preys.empty() && !deterministic.Predators.empty())
        determined = plotScaleMaximum(deterministic.Preys, deterministic.Predators);
    double runs = 0;
    const std::size_t count = bandRows(seeds.result);
    for (std::size_t r = 0; r < count; ++r) {
        const core::SeedsRow& row = seeds.result.rows[r];
        if (preyShown(seeds.parameters))
            runs = std::max(runs, row.prey95);
        if (predatorsShown(seeds.parameters))
            runs = std::max(runs, row.predator95);
    }
    double M = std::max(determined, runs);
    if (determined > 0)
        M = std::min(M, kMostAboveDeterministic * determined);
    // The scale is divided by later, so a zero or non-finite maximum is replaced by 1.
    return std::isfinite(M) && M > 0 ? M : 1;
}

// With no rows, or a period that is not positive, the canvas is left cleared, as there is no time
// axis to map to. Both ways out restore the canvas defaults, so no pen or brush setting outlasts
// the call.
void seedsPlotDraw(Canvas& canvas, const PlotGeometry& g, const PlotRun& deterministic,
                   const SeedsPlot& seeds) {
    GraphClear(canvas, g.GraphWidth, g.GraphHeight);
    if (seeds.result.rows.empty() || seeds.parameters.Years <= 0) {
        restoreCanvasDefaults(canvas);
        return;
    }
    const Layout layout = layoutOf(g);
    drawPopulations(canvas, layout.populations, deterministic, seeds);
    drawShares(canvas, layout.shares, seeds);
    restoreCanvasDefaults(canvas);
}

// Puts the drawing into words, using the same tests for shown species and the same bandRows, so
// that text and picture agree. Returns an empty string when there are no rows.
QString seedsDescription(const SeedsPlot& seeds) {
    const core::SeedsResult& result = seeds.result;
    if (result.rows.empty())
        return {};
    const ParameterSet& p = seeds.parameters;
    QStringList sentences{
        SeedsTexts::tr("%1 stochastic runs from seed %2 over %3 years, drawn over the "
                       "deterministic run: the median and the band from 5 to 95 % of the runs "
                       "of each species, and below, the share of the runs in which it has died "
                       "out, over a histogram of the years in which it died out.")
            .arg(result.seeds)
            .arg(seeds.firstSeed)
            .arg(p.Years)};
    const int counted = result.seeds - result.failed;
    for (const auto& [shown, name, dieOuts] :
         {std::tuple{preyShown(p), p.PreyName, &result.preyDieOuts},
          std::tuple{predatorsShown(p), p.PredatorName, &result.predatorDieOuts}}) {
        if (!shown || counted <= 0)
            continue;
        if (dieOuts->empty()) {
            sentences << SeedsTexts::tr("%1 died out in none of the runs.").arg(capitalised(name));
            continue;
        }
        // The lower middle entry: the third of five, the second of four. This is the year by which
        // half had died out only if the list is in ascending order.
        const double half = (*dieOuts)[(dieOuts->size() - 1) / 2];
        sentences << SeedsTexts::tr("%1 died out in %2 of the runs (%3 of %4), half of these by "
                                    "year %5.")
                         .arg(capitalised(name),
                              percent(static_cast<double>(dieOuts->size()) / counted))
                         .arg(dieOuts->size())
                         .arg(counted)
                         .arg(fixedFormat(half, 1));
    }
    const std::size_t count = bandRows(result);
    if (count > 0) {
        const core::SeedsRow& last = result.rows[count - 1];
        QStringList medians;
        if (preyShown(p))
            medians << QStringLiteral("%1 %2").arg(number(last.preyMedian), p.PreyName);
        if (predatorsShown(p))
            medians << QStringLiteral("%1 %2").arg(number(last.predatorMedian), p.PredatorName);
        sentences << SeedsTexts::tr("In year %1 the median is %2.")
                         .arg(fixedFormat(last.t, 1), medians.join(SeedsTexts::tr(" and ")));
    }
    // When not even the first row has all the runs, the band has no last row and the year is given
    // as 0.
    if (count < result.rows.size())
        sentences << SeedsTexts::tr("Some runs stopped at the event bound: the band ends at year "
                                    "%1.")
                         .arg(fixedFormat(count > 0 ? result.rows[count - 1].t : 0, 1));
    return sentences.join(u' ');
}
