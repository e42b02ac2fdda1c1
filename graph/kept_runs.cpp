// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_runs.h"

#include "captions.h"
#include "curve_columns.h"
#include "numbers.h"
#include "observed_marks.h"
#include "side_by_side.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// The legend's label text is drawn in this dark grey; the line samples beside it take the colours
// of the runs.
constexpr TColor kLegendText = 0x404040;
// The legend's line sample, and the space between it and the label.
constexpr int kSampleLength = 28;
// Counted from the sample's right end to the label's left edge, so a sample always starts 34
// pixels left of its label.
constexpr int kSampleGap = 6;
// The legend ends this far from the right edge; a label is at most this wide.
constexpr int kLegendMargin = 8;
constexpr int kLabelMaxWidth = 480;

// The texts of this drawing, in the translations' context KeptRunTexts.
struct KeptRunTexts {
    // Gives the struct a static tr() with the struct's name as context, for free functions that
    // have no QObject class to translate through.
    Q_DECLARE_TR_FUNCTIONS(KeptRunTexts)
};

// Tests only that the three series have a first sample. Their lengths may still differ, so code
// that walks them bounds its own count.
bool hasSamples(const PlotRun& run) {
    return !run.Times.empty() && !run.Preys.empty() && !run.Predators.empty();
}

} // namespace

std::vector<QPoint> runCurvePoints(const PlotGeometry& g, const PlotRun& run,
                                   const TSimulationValues& values, qint32 years, double M) {
    // Steps counts intervals, so a run of 100 steps has 101 samples; a negative Steps counts as 0.
    // The cast comes before the + 1, so the largest int cannot overflow. The two sizes bound the
    // count as well: with 101 times but 90 values, 90 samples are available and neither data()
    // pointer is read past its end.
    const std::size_t available = std::min(
        {static_cast<std::size_t>(std::max(run.Steps, 0)) + 1, run.Times.size(), values.size()});
    std::size_t samples = 0;
    // Relies on ascending times, since the scan stops at the first one past `years`. A sample
    // exactly at `years` still counts: times 0, 0.5, 1 and 1.5 with years = 1 give three samples.
    while (samples < available && run.Times[samples] <= years)
        ++samples;
    // graphDrawOver prepares the current curves with the same mapping and column reduction, so
    // curves given the same g, years and M share one scale.
    return columnPoints(
        curveColumns(curveMappingOf(g, years, M), run.Times.data(), values.data(), samples));
}

void drawPoints(Canvas& canvas, std::span<const QPoint> points) {
    canvas.Polyline(points);
}

void drawPoints(Canvas& canvas, const PointList& points) {
    canvas.Polyline(points);
}

void drawRunCurve(Canvas& canvas, const PlotGeometry& g, const PlotRun& run,
                  const TSimulationValues& values, qint32 years, double M) {
    drawPoints(canvas, runCurvePoints(g, run, values, years, M));
}

namespace {

// Sums the step lengths and the bounding box in one pass, then compares the two. A stroke that
// goes up and down ten times over a height of 100 within a width of 50 is at least 1000 long,
// above 4 · (50 + 100 + 1) = 604, so it is dense; one diagonal of the same box is about 112 long
// and is not.
template <typename Points> bool isDense(const Points& points) {
    if (points.size() < 2)
        return false;
    // The lengths of the short steps a long stroke is made of, as std::hypot gives them.
    constexpr int kShortest = -8, kSteps = 17;
    // Filled once, on the first call, and only read afterwards; C++ makes the initialisation of a
    // local static safe between threads. Entry [dx][dy] holds the length of the step (dx - 8, dy -
    // 8), which covers -8 to 8 in both directions.
    static const auto shortSteps = [] {
        std::array<std::array<double, kSteps>, kSteps> lengths{};
        for (int dx = 0; dx < kSteps; ++dx)
            for (int dy = 0; dy < kSteps; ++dy)
                lengths[dx][dy] = std::hypot(dx + kShortest, dy + kShortest);
        return lengths;
    }();
    const auto stepLength = [](QPoint d) {
        // The conversion to unsigned folds both bounds into one comparison: a difference of -8
        // becomes index 0 and 8 becomes 16, while -9 wraps round to a huge value, fails the test
        // against kSteps and is measured by std::hypot instead.
        const auto dx = static_cast<unsigned>(d.x() - kShortest);
        const auto dy = static_cast<unsigned>(d.y() - kShortest);
        return dx < kSteps && dy < kSteps ? shortSteps[dx][dy] : std::hypot(d.x(), d.y());
    };
    double length = 0;
    auto next = points.begin();
    QPoint last = *next++;
    int left = last.x(), right = left, top = last.y(), bottom = top;
    // `next` is the point being measured and `last` the one before it; the loop's step moves both
    // on by one.
    for (; next != points.end(); last = *next++) {
        const QPoint p = *next;
        length += stepLength(p - last);
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    // The + 1 keeps the bound above 0 where all points share one pixel: a length of 0 is then
    // compared with 4.
    return length > kDenseStroke * ((right - left) + (bottom - top) + 1);
}

// The forwarding reference lets a span pass through unchanged and a moved stroke reach Polyline as
// an rvalue. The pen's width is the caller's to set beforehand; its colour stays changed
// afterwards, and only the style is put back.
template <typename Points>
void drawKept(Canvas& canvas, Points&& points, std::size_t index, TColor color, bool dense) {
    canvas.setPenStyle(dense ? Canvas::PenStyle::Solid : keptRunStyle(index));
    canvas.setPenColor(dense ? keptDenseColor(color, index) : paler(color));
    canvas.Polyline(std::forward<Points>(points));
    canvas.setPenStyle(Canvas::PenStyle::Solid);
}

} // namespace

bool isDenseStroke(std::span<const QPoint> points) {
    return isDense(points);
}

bool isDenseStroke(const PointList& points) {
    return isDense(points);
}

TColor keptDenseColor(TColor color, std::size_t index) {
    // The remainder makes index 3 start again at 60, so the share of white stays within 60 to 84
    // whatever the index, and the cast to int cannot overflow.
    return paler(color, 60 + 12 * static_cast<int>(index % 3));
}

void drawKeptStroke(Canvas& canvas, std::span<const QPoint> points, std::size_t index, TColor color,
                    bool dense) {
    drawKept(canvas, points, index, color, dense);
}

void drawKeptStroke(Canvas& canvas, Canvas::Stroke&& stroke, std::size_t index, TColor color,
                    bool dense) {
    // A named rvalue reference is itself an lvalue, so without std::move the stroke would be
    // handed to Polyline as an lvalue.
    drawKept(canvas, std::move(stroke), index, color, dense);
}

void KeptRuns::keep(KeptRun run) {
    // Checked before the push, so the vector never exceeds kMaxKeptRuns. Erasing the front moves
    // the others down by one, and style and colour go by index: the run that was dotted at index 1
    // is dashed at index 0 from then on. Spans obtained earlier from runs() are no longer valid
    // after a change here.
    if (runs_.size() == kMaxKeptRuns)
        runs_.erase(runs_.begin());
    runs_.push_back(std::move(run));
}

QString keptRunLabel(const ParameterSet& kept, const ParameterSet& current) {
    // The two notations name different rates: a kept run in the other one is shown whole.
    if (kept.AlternateFormulae != current.AlternateFormulae)
        return parameterValues(kept);
    // Entries are gathered in a fixed order: names, starting numbers, logistic growth, rates,
    // handling time, harvest, years. For the optional settings the values are compared only where
    // both runs use them.
    QStringList differences;
    // The comparison is exact, without a tolerance, so even a tiny difference makes an entry. Only
    // the kept run's value is written.
    const auto compare = [&](double k, double c, const QString& symbol) {
        if (k != c)
            differences << symbol + u'=' + generalFormat(k);
    };
    // One changed name brings in both, and the pair counts as a single difference towards the
    // limit of three.
    if (kept.PreyName != current.PreyName || kept.PredatorName != current.PredatorName)
        differences << KeptRunTexts::tr("%1 and %2").arg(kept.PredatorName, kept.PreyName);
    compare(kept.Prey0, current.Prey0, QStringLiteral("N₀"));
    compare(kept.Predator0, current.Predator0, QStringLiteral("P₀"));
    // Where only one run grows logistically, the capacities are not compared. Where neither does,
    // a differing CarryingCapacity leaves no trace in the label.
    if (kept.LogisticGrowth != current.LogisticGrowth)
        differences << (kept.LogisticGrowth ? KeptRunTexts::tr("logistic growth, K=%1")
                                                  .arg(generalFormat(kept.CarryingCapacity))
                                            : KeptRunTexts::tr("no logistic growth"));
    else if (kept.LogisticGrowth)
        compare(kept.CarryingCapacity, current.CarryingCapacity, QStringLiteral("K"));
    // Either run's flag would do here, because runs that differ in it have returned above.
    const bool greek = kept.AlternateFormulae;
    compare(kept.PreyGrowthRate, current.PreyGrowthRate,
            greek ? QStringLiteral("α") : QStringLiteral("a"));
    compare(kept.PredationRate, current.PredationRate,
            greek ? QStringLiteral("β") : QStringLiteral("b"));
    compare(kept.PredatorDeathRate, current.PredatorDeathRate,
            greek ? QStringLiteral("γ") : QStringLiteral("c"));
    // The fourth rate is a different field in each notation; only the one that belongs to the
    // notation in use is compared.
    if (greek)
        compare(kept.PredationEfficiency, current.PredationEfficiency, QStringLiteral("ε"));
    else
        compare(kept.PredatorGrowthRate, current.PredatorGrowthRate, QStringLiteral("d"));
    // The second week's settings as logistic growth is: a rate that the current run does not
    // use is named with its value, a setting the kept run lacks is named as missing.
    if (kept.SaturatingPredation != current.SaturatingPredation)
        differences << (kept.SaturatingPredation
                            ? QStringLiteral("h=") + generalFormat(kept.HandlingTime)
                            : KeptRunTexts::tr("no handling time"));
    else if (kept.SaturatingPredation)
        compare(kept.HandlingTime, current.HandlingTime, QStringLiteral("h"));
    if (kept.Harvesting != current.Harvesting) {
        // Harvest that only the kept run has makes two entries, its absence just one. Together
        // with a changed N₀ and P₀ the two rates come to four entries, so the label falls back to
        // the full parameter values.
        if (kept.Harvesting) {
            differences << QStringLiteral("qN=") + generalFormat(kept.PreyHarvestRate);
            differences << QStringLiteral("qP=") + generalFormat(kept.PredatorHarvestRate);
        } else {
            differences << KeptRunTexts::tr("no harvest");
        }
    } else if (kept.Harvesting) {
        compare(kept.PreyHarvestRate, current.PreyHarvestRate, QStringLiteral("qN"));
        compare(kept.PredatorHarvestRate, current.PredatorHarvestRate, QStringLiteral("qP"));
    }
    // Passing the number to tr() lets Qt replace %n and choose the plural form of the translation.
    if (kept.Years != current.Years)
        differences << KeptRunTexts::tr("%n years", nullptr, kept.Years);
    if (differences.isEmpty() || differences.size() > 3)
        return parameterValues(kept);
    return differences.join(QStringLiteral("  "));
}

Canvas::PenStyle keptRunStyle(std::size_t index) {
    constexpr Canvas::PenStyle styles[] = {Canvas::PenStyle::Dash, Canvas::PenStyle::Dot,
                                           Canvas::PenStyle::DashDot};
    // The remainder keeps every index inside the array; up to kMaxKeptRuns runs each get a style
    // of their own.
    return styles[index % std::size(styles)];
}

int drawKeptLegend(Canvas& canvas, const PlotGeometry& g, const ParameterSet& current,
                   std::span<const KeptRun> kept, PlotView view, const std::vector<bool>& dense) {
    // Starting at the full width gives the result for an empty `kept`; a row can only move the
    // edge to the left.
    int legendLeft = g.GraphWidth;
    const int right = g.GraphWidth - kLegendMargin;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const ParameterSet& parameters = kept[k].parameters();
        // Shortened before it is measured, so that the right alignment fits the text really drawn.
        // In a graph 800 wide, a label of 480 pixels starts at 792 - 480 = 312 and its sample at
        // 312 - 6 - 28 = 278.
        const QString label = canvas.elidedText(keptRunLabel(parameters, current), kLabelMaxWidth);
        const int textLeft = right - canvas.textWidth(label);
        const int sampleLeft = textLeft - kSampleGap - kSampleLength;
        const int y = 3 + 15 * static_cast<int>(k);
        // An index beyond the vector counts as not dense, which is what makes the empty default
        // argument work.
        const bool denseRun = k < dense.size() && dense[k];
        canvas.setPenWidth(2);
        canvas.setPenStyle(denseRun ? Canvas::PenStyle::Solid : keptRunStyle(k));
        // `dy` is the line's height within the 15-pixel row: 4 and 10 put the prey's line above
        // the predators', and 7 centres the single line of the phase plane.
        const auto sample = [&](TColor color, int dy) {
            canvas.setPenColor(denseRun ? keptDenseColor(color, k) : paler(color));
            canvas.Line(sampleLeft, y + dy, textLeft - kSampleGap, y + dy);
        };
        if (view == PlotView::PhasePlane) {
            sample(clPurple, 7);
        } else {
            // The starting numbers in the settings decide here, so a run with Prey0 = 0 shows the
            // red line alone, still at its height of 10.
            if (parameters.Prey0 != 0)
                sample(clBlue, 4);
            if (parameters.Predator0 != 0)
                sample(clRed, 10);
        }
        // Style and width go back to solid and 1 in each row; the pen's colour stays that of the
        // last sample.
        canvas.setPenStyle(Canvas::PenStyle::Solid);
        canvas.setPenWidth(1);
        canvas.setFontColor(kLegendText);
        canvas.TextOut(textLeft, y, label);
        legendLeft = std::min(legendLeft, sampleLeft);
    }
    return legendLeft;
}

int drawReferenceLegend(Canvas& canvas, const PlotGeometry& g, std::size_t row) {
    const QString label = KeptRunTexts::tr("accurate solution");
    // Uses the margin, sample length and row height of drawKeptLegend, so that the entry lines up
    // with the rows above it: after two kept runs, row 2 lies at y = 3 + 15 · 2 = 33.
    const int textLeft = g.GraphWidth - kLegendMargin - canvas.textWidth(label);
    const int sampleLeft = textLeft - kSampleGap - kSampleLength;
    const int y = 3 + 15 * static_cast<int>(row);
    canvas.setPenWidth(1);
    canvas.setPenStyle(Canvas::PenStyle::Dash);
    canvas.setPenColor(kReferenceColor);
    canvas.Line(sampleLeft, y + 7, textLeft - kSampleGap, y + 7);
    canvas.setPenStyle(Canvas::PenStyle::Solid);
    canvas.setFontColor(kLegendText);
    canvas.TextOut(textLeft, y, label);
    return sampleLeft;
}

void graphDrawOver(Canvas& canvas, const PlotGeometry& g, const PlotRun& current,
                   std::span<const KeptRun> kept, const PlotRun* reference,
                   const core::Observations* observed) {
    const ParameterSet& p = current.parameters;
    // A reference or observations with nothing to show become null here, so that the code below
    // needs to test only the pointer.
    if (reference != nullptr && !hasSamples(*reference))
        reference = nullptr;
    if (observed != nullptr && observed->empty())
        observed = nullptr;
    // Also taken when the current run has no samples, even with kept runs present; these are not
    // drawn then.
    if ((kept.empty() && reference == nullptr && observed == nullptr) || !hasSamples(current)) {
        graphDraw(canvas, g, p.PreyName, p.PredatorName, current.Steps, p.Years, current.Times,
                  current.Preys, current.Predators);
        return;
    }
    // M has to be final before any curve is mapped to pixels, since every height is a fraction of
    // it. With maxima of 80 for the current run, 120 for a kept one and 95 observed, all are drawn
    // on a scale up to 120.
    double M = plotScaleMaximum(current.Preys, current.Predators);
    for (const KeptRun& run : kept)
        if (run.hasSamples())
            M = std::max(M, run.scaleMaximum());
    if (reference != nullptr)
        M = std::max(M, plotScaleMaximum(reference->Preys, reference->Predators));
    if (observed != nullptr)
        M = std::max(M, observedMaximum(*observed, p.Years));
    // The kept curves, each run dense where one of its curves is.
    struct KeptCurve {
        // Index into `kept`, which also selects the pen style, the dense colour and the run's
        // entry in `dense`.
        std::size_t run;
        // Tells the species as well: clRed makes the mapping below read the predators' series.
        TColor color;
        std::vector<QPoint> points;
    };
    std::vector<KeptCurve> curves;
    std::vector<bool> dense(kept.size(), false);
    const std::size_t currentSamples =
        plottedSamples(current.Steps, current.Times, current.Preys, current.Predators);
    // Entry 0 is the prey's and entry 1 the predators', as in `series`. An entry stays empty for a
    // species that starts at 0, and both do when Years is not positive.
    std::vector<CurveColumn> currentColumns[2];
    // Without a positive period there is no time span to map, so no kept curve is prepared; the
    // axes and legends are still drawn.
    if (p.Years > 0) {
        std::size_t samples = 0;
        for (std::size_t k = 0; k < kept.size(); ++k) {
            const KeptRun& run = kept[k];
            if (!run.hasSamples())
                continue;
            for (const bool predators : {false, true})
                if (predators ? run.startsWithPredators() : run.startsWithPrey())
                    curves.push_back({k, predators ? clRed : clBlue, {}});
            samples += run.samples();
        }
        // Side by side where the runs are long, and with them the current run's columns.
        const TSimulationValues* series[] = {&current.Preys, &current.Predators};
        samples += currentSamples;
        // Each index writes only its own element of `curves` or `currentColumns`, so the tasks can
        // run at once. With three kept curves there are five tasks: 0 to 2 are those curves, 3 is
        // the current prey and 4 the current predators. `curves` must not grow from here on, as
        // that would move its elements.
        eachSideBySide(curves.size() + 2, samples >= kSideBySideSamples, [&](std::size_t i) {
            if (i >= curves.size()) {
                const std::size_t k = i - curves.size();
                if (currentSamples > 0 && (*series[k])[0] != 0)
                    currentColumns[k] =
                        curveColumns(curveMappingOf(g, p.Years, M), current.Times.data(),
                                     series[k]->data(), currentSamples);
                return;
            }
            KeptCurve& curve = curves[i];
            curve.points = kept[curve.run].curvePoints(g, curve.color == clRed, p.Years, M);
        });
        // One dense curve makes both of the run's curves solid, in agreement with its legend row.
        // The flags are set after the parallel work because a std::vector<bool> packs them into
        // shared words, which tasks could not write independently.
        for (const KeptCurve& curve : curves)
            if (isDenseStroke(curve.points))
                dense[curve.run] = true;
    }

    GraphClear(canvas, g.GraphWidth, g.GraphHeight);
    GraphDrawAxes(canvas, g.XLeft, g.XRight, g.YTop, g.YBottom, {}, {});
    // Comes before the names' legend, which needs the left edge of the whole right-hand legend to
    // know where to stop.
    int legendLeft = drawKeptLegend(canvas, g, p, kept, PlotView::Time, dense);
    if (reference != nullptr)
        legendLeft = std::min(legendLeft, drawReferenceLegend(canvas, g, kept.size()));
    if (observed != nullptr)
        legendLeft =
            std::min(legendLeft, drawObservedLegend(canvas, g, kept.size() + (reference ? 1 : 0),
                                                    PlotView::Time));
    graphDrawLegend(canvas, g.XLeft, legendLeft - 10, p.PreyName, p.PredatorName);

    canvas.setPenWidth(2);
    for (const KeptCurve& curve : curves)
        drawKeptStroke(canvas, curve.points, curve.run, curve.color, dense[curve.run]);
    // Comes after the kept strokes so that the current run lies on top, and takes the columns
    // prepared above with the same M.
    graphDrawColumnsScaled(canvas, p.Years, g.XLeft, g.XRight, g.YTop, g.YBottom, current.Preys,
                           current.Predators, currentSamples, currentColumns, M);
    // Over the curves, so that it shows where the Euler run lies on it.
    if (reference != nullptr && p.Years > 0) {
        canvas.setPenWidth(1);
        canvas.setPenStyle(Canvas::PenStyle::Dash);
        canvas.setPenColor(kReferenceColor);
        // A species that starts at 0 gets no curve. Reading element 0 is allowed because a
        // reference without samples was set to null above.
        for (const TSimulationValues* values : {&reference->Preys, &reference->Predators})
            if ((*values)[0] != 0)
                drawRunCurve(canvas, g, *reference, *values, p.Years, M);
        canvas.setPenStyle(Canvas::PenStyle::Solid);
        canvas.setPenColor(clDefault);
    }
    if (observed != nullptr)
        drawObservedTimeMarks(canvas, g, *observed, p.Years, M);
}
