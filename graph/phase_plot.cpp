// SPDX-License-Identifier: GPL-3.0-or-later
#include "phase_plot.h"

#include "axis_ticks.h"
#include "clicked_orbits.h"
#include "direction_field.h"
#include "equilibrium.h"
#include "kept_runs.h"
#include "numbers.h"
#include "observed_marks.h"
#include "plot_pixel.h"
#include "side_by_side.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Arrowheads along the current orbit, and how far back each one's direction is taken from.
constexpr int kArrowheads = 4;
// Measured in pixels along the orbit, not straight across. A first round shorter than four times
// this gets no arrowheads.
constexpr double kArrowBack = 8;
// An orbit has gone round once when, having gone further than kRoundAway pixels from its
// start, it comes back within kRoundBack pixels of it.
constexpr double kRoundAway = 40;
// Much smaller than kRoundAway; without having to go that far first, the pixels just after the
// start would already count as a return.
constexpr double kRoundBack = 6;
// The N axis title is written at most this wide.
constexpr int kTitleMaxWidth = 300;
// An axis that does not start at 0 is broken this far from the origin.
constexpr int kBreakDistance = 14;

// The texts of this drawing, in the translations' context PhasePlot.
struct PhasePlot {
    Q_DECLARE_TR_FUNCTIONS(PhasePlot)
};

// Four significant digits, whole numbers from 1000 on, compactly from a million on.
QString number(double value) {
    // The limits go by the absolute value, so negative numbers are treated alike. 12.3456 takes
    // the last branch and becomes 12.35, with the decimal separator of the user's locale.
    if (std::abs(value) >= 1e6)
        return compactNumber(value, 4);
    if (std::abs(value) >= 1000)
        return roundedText(value);
    return QLocale().toString(value, 'g', 4);
}

// Arrowheads spread evenly over the orbit's first round (up to where it comes back to its
// start, the whole orbit where it never does), each pointing the way the orbit runs.
void drawArrowheads(Canvas& canvas, const PointList& pixels) {
    if (pixels.size() < 2)
        return;
    // The length along the orbit up to each pixel, as far as its first round.
    std::vector<double> along{0};
    // The last pixel stands for an orbit that never comes back, such as one that spirals inwards;
    // the loop replaces it at the first return.
    std::size_t round = pixels.size() - 1;
    bool away = false;
    auto next = pixels.begin();
    QPoint last = *next++;
    for (std::size_t i = 1; i < pixels.size(); ++i, last = *next++) {
        const QPoint d = *next - last;
        along.push_back(along[i - 1] + std::hypot(d.x(), d.y()));
        const QPoint fromStart = *next - pixels.front();
        const double distance = std::hypot(fromStart.x(), fromStart.y());
        // Stays true once set, so the orbit may come near its start at any later time.
        away |= distance > kRoundAway;
        if (away && distance <= kRoundBack) {
            // The loop stops here, so `along` ends at this index and along[round] is the length of
            // the first round.
            round = i;
            break;
        }
    }
    if (along[round] < 4 * kArrowBack)
        return;
    // Each arrowhead's tail and tip, then their pixels, read in one pass along the orbit.
    std::vector<std::pair<std::size_t, std::size_t>> arrows;
    for (int k = 0; k < kArrowheads; ++k) {
        // The middles of four equal parts: a round of 400 pixels has its tips near 50, 150, 250
        // and 350, all clear of the start mark.
        const double s = along[round] * (k + 0.5) / kArrowheads;
        // `along` never decreases, so a binary search finds the first pixel at or past s. As s is
        // less than along[round], the result lies within the round.
        const auto tip = static_cast<std::size_t>(
            std::lower_bound(along.begin(), along.begin() + round + 1, s) - along.begin());
        std::size_t tail = tip;
        // Goes back until at least kArrowBack pixels of orbit lie between tail and tip, or the
        // start is reached. Two adjacent pixels could only give directions in steps of 45 degrees.
        while (tail > 0 && along[tip] - along[tail] < kArrowBack)
            --tail;
        if (tail != tip)
            arrows.emplace_back(tail, tip);
    }
    // The pixels are reached by walking the list, so the indices are sorted first and one walk
    // collects them all.
    std::vector<std::size_t> wanted;
    for (const auto& arrow : arrows) {
        wanted.push_back(arrow.first);
        wanted.push_back(arrow.second);
    }
    std::sort(wanted.begin(), wanted.end());
    std::vector<QPoint> found;
    auto pixel = pixels.begin();
    // The inner loop takes a pixel as often as it is wanted, which keeps `found` parallel to
    // `wanted` even when two arrows share an index.
    for (std::size_t i = 0; found.size() < wanted.size(); ++i, ++pixel)
        while (found.size() < wanted.size() && wanted[found.size()] == i)
            found.push_back(*pixel);
    // Finds an index in the sorted `wanted` and returns the pixel at the same place in `found`. Of
    // equal indices it takes the first, which holds the same pixel.
    const auto at = [&](std::size_t index) {
        return found[static_cast<std::size_t>(
            std::lower_bound(wanted.begin(), wanted.end(), index) - wanted.begin())];
    };
    for (const auto& arrow : arrows) {
        const QPoint from = at(arrow.first), to = at(arrow.second);
        canvas.ArrowHead(from.x(), from.y(), to.x(), to.y());
    }
}

// The part of the line n·N + p·P = value inside [N0, maxN] × [P0, maxP], from its end of
// smaller N (of larger P where N is constant) to the other.
std::optional<std::pair<QPointF, QPointF>> clipped(const PhaseLine& line, const PhaseScale& scale) {
    const double maxN = scale.N;
    const double maxP = scale.P;
    const double N0 = scale.N0;
    const double P0 = scale.P0;
    std::vector<QPointF> ends;
    // Accepts a crossing that rounding has put just outside the border, then clamps it onto the
    // border. The slack is relative to the span: on an axis from 0 to 200 it is 2e-7.
    const auto consider = [&](double N, double P) {
        const double slack = 1e-9;
        if (std::isfinite(N) && std::isfinite(P) && N - N0 >= -slack * (maxN - N0) &&
            N - N0 <= (maxN - N0) * (1 + slack) && P - P0 >= -slack * (maxP - P0) &&
            P - P0 <= (maxP - P0) * (1 + slack))
            ends.emplace_back(std::clamp(N, N0, maxN), std::clamp(P, P0, maxP));
    };
    // Crossings with the left and right sides. With p = 0 the line is vertical and P cannot be
    // solved for, so only the other two sides are tried.
    if (line.p != 0) {
        consider(N0, N0 == 0 ? line.value / line.p : (line.value - line.n * N0) / line.p);
        consider(maxN, (line.value - line.n * maxN) / line.p);
    }
    // Crossings with the bottom and top. For 2N + P = 100 in [0, 100] × [0, 60] the left and right
    // sides give P = 100 and -100, both outside, while these give (50, 0) and (20, 60); the result
    // runs from (20, 60) to (50, 0).
    if (line.n != 0) {
        consider(P0 == 0 ? line.value / line.n : (line.value - line.p * P0) / line.n, P0);
        consider((line.value - line.p * maxP) / line.n, maxP);
    }
    // A line through a corner meets two sides there, so up to four ends can be found; the smallest
    // and largest in the order below are the ends of the segment.
    if (ends.size() < 2)
        return std::nullopt;
    const auto [first, last] =
        std::minmax_element(ends.begin(), ends.end(), [](const QPointF& a, const QPointF& b) {
            return a.x() < b.x() || (a.x() == b.x() && a.y() > b.y());
        });
    // A line that only touches a corner gives the same point twice and has no segment to draw.
    if (*first == *last)
        return std::nullopt;
    return std::pair{*first, *last};
}

// Where the phase plane's labels and marks lie, so that a label never covers another label or
// a mark: each label takes the first of its places that is free (its designed place first),
// or its designed place where none is.
class LabelPlaces {
public:
    // Reserves an area without looking for overlaps. Marks have to be taken before the labels that
    // should keep clear of them.
    void take(const QRect& area) { taken_.push_back(area); }

    QPoint place(const Canvas& canvas, const QString& text, std::initializer_list<QPoint> tops) {
        return placeArea(QSize(canvas.textWidth(text), canvas.textHeight()), tops);
    }

    // The area chosen is taken too, even where it overlaps, so that later labels avoid it; the
    // order of the calls is thus the order of priority. `tops` must hold at least one point, since
    // the first is the fallback.
    QPoint placeArea(QSize size, std::initializer_list<QPoint> tops) {
        for (const QPoint& top : tops) {
            const QRect area(top, size);
            if (std::none_of(taken_.begin(), taken_.end(),
                             [&](const QRect& other) { return other.intersects(area); })) {
                take(area);
                return top;
            }
        }
        take(QRect(*tops.begin(), size));
        return *tops.begin();
    }

private:
    std::vector<QRect> taken_;
};

// A zero-growth line, thin and dashed, with its name beside the end given.
void drawIsocline(Canvas& canvas, const PlotGeometry& g, const PhaseScale& scale,
                  const PhaseLine& line, TColor color, const QString& name, bool labelAtTop,
                  LabelPlaces& places) {
    const auto segment = clipped(line, scale);
    if (!segment)
        return;
    const QPoint a = phasePoint(g, scale, segment->first.x(), segment->first.y());
    const QPoint b = phasePoint(g, scale, segment->second.x(), segment->second.y());
    canvas.setPenColor(color);
    canvas.setPenWidth(1);
    canvas.setPenStyle(Canvas::PenStyle::Dash);
    canvas.Line(a.x(), a.y(), b.x(), b.y());
    canvas.setPenStyle(Canvas::PenStyle::Solid);
    // `a` is the end with the smaller N. For a label at the top the end with the smaller y is
    // wanted, because y grows downwards.
    const QPoint end = labelAtTop ? (a.y() < b.y() ? a : b) : a;
    const int width = canvas.textWidth(name);
    // Keeps the name from running past the right end of the plane when the line ends close to it.
    const int left = std::min(end.x() + (labelAtTop ? 4 : 8), g.XRight - width);
    const int top = std::clamp(end.y() - 16, g.YTop - 16, g.YBottom - 16);
    const int step = canvas.textHeight() + 2;
    // The alternatives for a name at the top are left of the line and one text line lower; for a
    // name at the left end they are one text line higher and below the line's end. If all are
    // occupied, the first is used.
    const QPoint at =
        labelAtTop ? places.place(canvas, name,
                                  {{left, top}, {end.x() - 4 - width, top}, {left, top + step}})
                   : places.place(canvas, name,
                                  {{left, top}, {left, top - step}, {left, top + step + 16}});
    canvas.setFontColor(color);
    canvas.TextOut(at.x(), at.y(), name);
}

// The prey's zero-growth curve of saturating predation, thin and dashed, sampled at every
// pixel column where it lies inside the plane, with its name at its left end.
void drawPreyIsoclineCurve(Canvas& canvas, const PlotGeometry& g, const PhaseScale& scale,
                           const ParameterSet& p, const QString& name) {
    canvas.setPenColor(clBlue);
    canvas.setPenWidth(1);
    canvas.setPenStyle(Canvas::PenStyle::Dash);
    // `first` fixes where the name goes. `drawing` tells whether the previous column was inside
    // the plane, so a curve that leaves and comes back is drawn in separate pieces and not joined
    // across the gap.
    std::optional<QPoint> first;
    bool drawing = false;
    for (int x = g.XLeft; x <= g.XRight; ++x) {
        // Turns the pixel column back into a value of N, the reverse of what phasePoint does
        // horizontally.
        const double N =
            scale.N0 == 0 ? scale.N * (x - g.XLeft) / (g.XRight - g.XLeft)
                          : scale.N0 + (scale.N - scale.N0) * (x - g.XLeft) / (g.XRight - g.XLeft);
        const double P = preyIsoclineAt(p, N);
        // A column without a finite P, or with one outside the plane, ends the current piece; the
        // next good column begins with MoveTo.
        if (!(std::isfinite(P) && P >= scale.P0 && P <= scale.P)) {
            drawing = false;
            continue;
        }
        const QPoint at = phasePoint(g, scale, N, P);
        if (drawing)
            canvas.LineTo(at.x(), at.y());
        else
            canvas.MoveTo(at.x(), at.y());
        drawing = true;
        if (!first)
            first = at;
    }
    canvas.setPenStyle(Canvas::PenStyle::Solid);
    // With no column inside the plane there is nothing to put a name beside.
    if (!first)
        return;
    canvas.setFontColor(clBlue);
    canvas.TextOut(std::min(first->x() + 8, g.XRight - canvas.textWidth(name)),
                   std::clamp(first->y() - 16, g.YTop - 16, g.YBottom - 16), name);
}

// How the orbits behave near the equilibrium, for the models that can differ in it.
QString stabilityText(const ParameterSet& p, Stability stability) {
    QString text;
    switch (stability) {
    case Stability::Stable:
        text = PhasePlot::tr("stable: the oscillations die away");
        break;
    case Stability::Neutral:
        text = PhasePlot::tr("neutral: the orbits close around it");
        break;
    case Stability::Unstable:
        text = PhasePlot::tr("unstable: the orbits approach a limit cycle");
        break;
    }
    // Added only where criticalCapacity yields a value, whatever the stability itself is.
    if (const auto K = criticalCapacity(p))
        text += PhasePlot::tr("; a limit cycle above K = %1").arg(number(*K));
    return text;
}

// The equilibrium's mark and texts, where they go.
struct EquilibriumLayout {
    // The centre of the mark in pixels, whereas the two tops below are upper left corners of
    // texts.
    QPoint at;
    QString label;
    QPoint labelTop;
    QString behaviour; // empty for the designed models
    // Has a meaning only when `behaviour` is not empty.
    QPoint behaviourTop;
};

EquilibriumLayout equilibriumLayout(const Canvas& canvas, const PlotGeometry& g,
                                    const PhaseScale& scale, const ParameterSet& p,
                                    const Equilibrium& e) {
    EquilibriumLayout layout;
    layout.at = phasePoint(g, scale, e.N, e.P);
    layout.label = e.kind == Equilibrium::Kind::Coexistence
                       ? PhasePlot::tr("equilibrium N* = %1, P* = %2").arg(number(e.N), number(e.P))
                       : PhasePlot::tr("predators die out: N → %1, P → 0").arg(number(e.N));
    // With both species present the text hangs below the mark. Where the predators die out the
    // mark belongs at P = 0, so the text goes 22 pixels up, clear of the N axis.
    const int top =
        e.kind == Equilibrium::Kind::Coexistence ? layout.at.y() + 3 : layout.at.y() - 22;
    // Starts 9 pixels right of the mark's centre, or further left where the text would otherwise
    // come closer than 8 pixels to the graph's right edge.
    layout.labelTop = {
        std::min(layout.at.x() + 9, g.GraphWidth - 8 - canvas.textWidth(layout.label)), top};
    // The second line follows directly under the first, so that placeEquilibrium can move both as
    // one block.
    if (usesAddedModels(p) && e.kind == Equilibrium::Kind::Coexistence) {
        layout.behaviour = stabilityText(p, e.stability);
        layout.behaviourTop = {
            std::min(layout.at.x() + 9, g.GraphWidth - 8 - canvas.textWidth(layout.behaviour)),
            top + canvas.textHeight()};
    }
    return layout;
}

// The equilibrium's texts, as one block, at the first free one of four places round its mark:
// right below it (the designed place), right above, left below, left above.
void placeEquilibrium(const Canvas& canvas, const PlotGeometry& g, EquilibriumLayout& e,
                      LabelPlaces& places) {
    const int lines = e.behaviour.isEmpty() ? 1 : 2;
    const int width = std::max(canvas.textWidth(e.label),
                               e.behaviour.isEmpty() ? 0 : canvas.textWidth(e.behaviour));
    const int height = lines * canvas.textHeight();
    const QPoint designed = e.labelTop;
    // Ends the block 9 pixels left of the mark's centre, but never starts it left of the plane,
    // where it would run over the P axis.
    const int leftOf = std::max(g.XLeft + 2, e.at.x() - 9 - width);
    const int above = e.at.y() - 3 - height;
    const QPoint chosen = places.placeArea(
        QSize(width, height),
        {designed, {designed.x(), above}, {leftOf, designed.y()}, {leftOf, above}});
    // Both lines move by the same amount, which preserves their distance and alignment.
    const QPoint shift = chosen - designed;
    e.labelTop += shift;
    e.behaviourTop += shift;
}

void drawEquilibrium(Canvas& canvas, const EquilibriumLayout& e) {
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(2);
    canvas.setBrushColor(clWhite);
    // Spans 11 pixels, from -5 up to +6, matching the 11 by 11 area that phasePlaneDraw reserves
    // for it.
    canvas.Ellipse(e.at.x() - 5, e.at.y() - 5, e.at.x() + 6, e.at.y() + 6);
    canvas.setPenWidth(1);
    canvas.setFontColor(clBlack);
    canvas.TextOut(e.labelTop.x(), e.labelTop.y(), e.label);
    if (!e.behaviour.isEmpty())
        canvas.TextOut(e.behaviourTop.x(), e.behaviourTop.y(), e.behaviour);
}

// The mark of an axis that does not start at 0: a gap in it near the origin with two slanted
// strokes across. Leaves the pen black and the brush white.
void drawAxisBreaks(Canvas& canvas, const PlotGeometry& g, const PhaseScale& scale) {
    // The white rectangle wipes out a piece of the axis already drawn, so this has to run after
    // the axes. The pen returns to black for the strokes at either side of the gap.
    const auto gap = [&canvas](int x1, int y1, int x2, int y2) {
        canvas.setPenColor(clWhite);
        canvas.setBrushColor(clWhite);
        canvas.Rectangle(x1, y1, x2, y2);
        canvas.setPenColor(clBlack);
    };
    // Each axis is treated by itself: only one that starts above 0 is broken. The strokes rise to
    // the right, one at each end of the gap.
    if (scale.N0 > 0) {
        const int x = g.XLeft + kBreakDistance;
        gap(x - 1, g.YBottom - 1, x + 5, g.YBottom + 2);
        canvas.Line(x - 3, g.YBottom + 5, x + 1, g.YBottom - 5);
        canvas.Line(x + 3, g.YBottom + 5, x + 7, g.YBottom - 5);
    }
    if (scale.P0 > 0) {
        const int y = g.YBottom - kBreakDistance;
        gap(g.XLeft - 1, y - 3, g.XLeft + 2, y + 3);
        canvas.Line(g.XLeft - 5, y - 1, g.XLeft + 5, y - 5);
        canvas.Line(g.XLeft - 5, y + 5, g.XLeft + 5, y + 1);
    }
    canvas.setBrushColor(clWhite);
}

} // namespace

// Goes by the first samples: a run that starts without one of the species has no orbit. The checks
// for empty series come first, so that element 0 can be read.
bool hasPhasePlane(const PlotRun& run) {
    return !run.Preys.empty() && !run.Predators.empty() && run.Preys[0] != 0 &&
           run.Predators[0] != 0;
}

PhaseScale phaseScale(const PlotRun& current, std::span<const KeptRun> kept) {
    PhaseScale scale;
    scale.N = 0;
    scale.P = 0;
    // Does not test the run itself, so callers have to make sure that it has a phase plane.
    const auto cover = [&](const PlotRun& run) {
        const std::size_t samples = speciesSamples(run);
        for (std::size_t i = 0; i < samples; ++i) {
            scale.N = std::max(scale.N, run.Preys[i]);
            scale.P = std::max(scale.P, run.Predators[i]);
        }
    };
    if (hasPhasePlane(current))
        cover(current);
    // A kept run carries its extent with it, so its samples need not be scanned again.
    for (const KeptRun& run : kept)
        if (run.hasPhasePlane()) {
            scale.N = std::max(scale.N, run.extent().highN);
            scale.P = std::max(scale.P, run.extent().highP);
        }
    // The equilibrium counts even where no orbit reaches it, so that its mark lies inside the
    // plane.
    if (const auto e = equilibrium(current.parameters)) {
        scale.N = std::max(scale.N, e->N);
        scale.P = std::max(scale.P, e->P);
    }
    // An upper end of 0 would make phasePoint divide by 0, so an axis without a positive value
    // runs up to 1.
    if (!(scale.N > 0))
        scale.N = 1;
    if (!(scale.P > 0))
        scale.P = 1;
    return scale;
}

PhaseScale fittedPhaseScale(const PlotRun& current, std::span<const KeptRun> kept,
                            const PlotRun* reference) {
    PhaseScale scale = phaseScale(current, kept);
    // Starting from the upper ends, the lows can only be brought down by the values that follow.
    double lowN = scale.N;
    double lowP = scale.P;
    const auto cover = [&](const PlotRun& run) {
        if (!hasPhasePlane(run))
            return;
        for (std::size_t i = 0; i < speciesSamples(run); ++i) {
            scale.N = std::max(scale.N, run.Preys[i]);
            scale.P = std::max(scale.P, run.Predators[i]);
            lowN = std::min(lowN, run.Preys[i]);
            lowP = std::min(lowP, run.Predators[i]);
        }
    };
    cover(current);
    for (const KeptRun& run : kept)
        if (run.hasPhasePlane()) {
            const KeptRun::Extent& e = run.extent();
            scale.N = std::max(scale.N, e.highN);
            scale.P = std::max(scale.P, e.highP);
            lowN = std::min(lowN, e.lowN);
            lowP = std::min(lowP, e.lowP);
        }
    if (reference != nullptr)
        cover(*reference);
    // An equilibrium below all the samples pulls the start of the axis down with it, so its mark
    // is not cut off.
    if (const auto e = equilibrium(current.parameters)) {
        lowN = std::min(lowN, e->N);
        lowP = std::min(lowP, e->P);
    }
    // A multiple of the step of the range it leaves, which may be wider than the step of the
    // values' own range.
    const auto origin = [](double low, double high) {
        double start = 0;
        // The first round takes the step for the values' own range, the later ones that for the
        // range from `start`, which is wider because `start` is at most `low`. With a low of 137
        // and a step of 20, start is floor(6.85) · 20 = 120, and the next round asks for the step
        // of high - 120.
        for (int round = 0; round < 3; ++round) {
            const double step = scaleTickStep(high - (round == 0 ? low : start));
            // Written as a negation so that a NaN step is caught too; the axis then starts at 0.
            if (!(step > 0))
                return 0.0;
            start = std::floor(low / step) * step;
        }
        // Anything but a finite start strictly between 0 and `high` gives 0, an ordinary unbroken
        // axis. A start at `high` would leave no span to divide by.
        return std::isfinite(start) && start > 0 && start < high ? start : 0.0;
    };
    scale.N0 = origin(lowN, scale.N);
    scale.P0 = origin(lowP, scale.P);
    return scale;
}

// Short orbits stay in one part, where splitting and joining would cost more than they save.
std::size_t orbitParts(std::size_t samples) {
    return samples >= kSideBySideSamples ? drawingThreads() : 1;
}

std::size_t orbitPartStart(std::size_t samples, std::size_t k) {
    // Multiplying before dividing spreads the remainder over the parts and makes each one end
    // where the next begins. Ten samples in four parts start at 0, 2, 5 and 7, and k = 4 gives 10,
    // the end of the last part.
    return samples * k / orbitParts(samples);
}

PointList orbitInParts(std::size_t samples, const OrbitPart& mapPart) {
    const std::size_t parts = orbitParts(samples);
    std::vector<PointList> part(parts);
    // Each task fills only its own list, so no locking is needed; the joining afterwards goes in
    // order of k and keeps the samples' sequence.
    eachSideBySide(parts, parts > 1, [&](std::size_t k) {
        mapPart(k, orbitPartStart(samples, k), orbitPartStart(samples, k + 1), part[k]);
    });
    if (parts == 1)
        return std::move(part[0]);
    PointList pixels = std::move(part[0]);
    for (std::size_t k = 1; k < parts; ++k) {
        pixels.join(part[k]);
        // Swapping with an empty temporary releases the part's memory at once, where clearing a
        // container may keep it, so that a long orbit is not held twice until the end.
        PointList().swap(part[k]);
    }
    pixels.shrink_to_fit();
    return pixels;
}

PointList orbitPixels(const PlotGeometry& g, const PhaseScale& scale, const PlotRun& run) {
    return orbitInParts(
        speciesSamples(run), [&](std::size_t, std::size_t from, std::size_t to, PointList& pixels) {
            for (std::size_t i = from; i < to; ++i) {
                const QPoint p = phasePoint(g, scale, run.Preys[i], run.Predators[i]);
                // Successive samples in the same pixel are stored once, but a later return to it
                // is kept: pixels A, A, B, A become A, B, A. The comparison sees only the list of
                // its own part.
                if (pixels.empty() || pixels.back() != p)
                    pixels.push_back(p);
            }
        });
}

QPoint phasePoint(const PlotGeometry& g, const PhaseScale& scale, double N, double P) {
    // N0 falls on XLeft and N on XRight: with a plane from 50 to 650 and an axis from 100 to 300,
    // the value 150 lies at 50 + 600 · 0.25 = 200. P is subtracted from YBottom because y grows
    // downwards. Both spans must be other than 0, which the scale functions above see to.
    return {g.XLeft + plotPixel((g.XRight - g.XLeft) * ((N - scale.N0) / (scale.N - scale.N0))),
            g.YBottom - plotPixel((g.YBottom - g.YTop) * ((P - scale.P0) / (scale.P - scale.P0)))};
}

PhaseScale phasePlaneScale(const PlotRun& current, std::span<const KeptRun> kept,
                           const PlotRun* reference, bool fitOrbit,
                           const core::Observations* observed) {
    PhaseScale scale = phaseScale(current, kept);
    if (reference != nullptr && hasPhasePlane(*reference)) {
        for (std::size_t i = 0; i < speciesSamples(*reference); ++i) {
            scale.N = std::max(scale.N, reference->Preys[i]);
            scale.P = std::max(scale.P, reference->Predators[i]);
        }
    }
    if (observed != nullptr && !observed->empty()) {
        // Only observations of both species within the current run's period widen the plane, the
        // same ones that can get a cross.
        const ObservedPair largest = observedPairMaximum(*observed, current.parameters.Years);
        scale.N = std::max(scale.N, largest.N);
        scale.P = std::max(scale.P, largest.P);
    }
    if (fitOrbit) {
        // The fitted scale's upper ends, the observations' included.
        const PhaseScale fitted = fittedPhaseScale(current, kept, reference);
        // The lower ends come from the runs and the equilibrium alone, so an observation may lie
        // below them; drawObservedPhaseMarks leaves such a one out. The upper ends take the larger
        // value, which keeps the observations' share from above.
        scale.N0 = fitted.N0;
        scale.P0 = fitted.P0;
        scale.N = std::max(scale.N, fitted.N);
        scale.P = std::max(scale.P, fitted.P);
    }
    return scale;
}

void phasePlaneDraw(Canvas& canvas, const PlotGeometry& g, const PlotRun& current,
                    std::span<const KeptRun> kept, const PlotRun* reference,
                    const PhaseExtras& extras) {
    GraphClear(canvas, g.GraphWidth, g.GraphHeight);
    // Called on both ways out, so that the canvas is handed back with its defaults whichever is
    // taken.
    const auto finish = [&] { restoreCanvasDefaults(canvas); };
    // Decided by the current run alone; kept runs are not shown without it.
    if (!hasPhasePlane(current)) {
        const QString note = PhasePlot::tr("A run with a single species has no phase plane.");
        canvas.setFontColor(clBlack);
        canvas.TextOut((g.GraphWidth - canvas.textWidth(note)) / 2,
                       (g.GraphHeight - canvas.textHeight()) / 2, note);
        finish();
        return;
    }
    const ParameterSet& p = current.parameters;
    if (reference != nullptr && !hasPhasePlane(*reference))
        reference = nullptr;
    const core::Observations* observed =
        extras.observed != nullptr && !extras.observed->empty() ? extras.observed : nullptr;
    // Worked out once, before any drawing: the field, the orbits, lines, marks and ticks all have
    // to use the same scale to fit together.
    const PhaseScale scale = phasePlaneScale(current, kept, reference, extras.fitOrbit, observed);
    // Comes first so that everything else lies over the field.
    if (extras.directionField)
        drawDirectionField(canvas, g, scale, p);

    canvas.setPenColor(clBlack);
    canvas.setPenWidth(1);
    canvas.Line(g.XLeft - 20, g.YBottom, g.XRight + 20, g.YBottom);
    canvas.Line(g.XLeft, g.YTop - 40, g.XLeft, g.YBottom + 20);
    // The kept orbits, each dense or dashed (kept_runs.h).
    std::vector<PointList> keptOrbits(kept.size());
    std::vector<bool> dense(kept.size(), false);
    for (std::size_t k = 0; k < kept.size(); ++k) {
        if (kept[k].hasPhasePlane()) {
            keptOrbits[k] = kept[k].orbitPixels(g, scale);
            // A run without a phase plane keeps an empty orbit here and its flag stays false.
            dense[k] = isDenseStroke(keptOrbits[k]);
        }
    }
    // Drawn before the axis titles, because its left edge limits the width of the predators' title
    // on the same line.
    int legendLeft = drawKeptLegend(canvas, g, p, kept, PlotView::PhasePlane, dense);
    if (reference != nullptr)
        legendLeft = std::min(legendLeft, drawReferenceLegend(canvas, g, kept.size()));
    if (observed != nullptr)
        legendLeft =
            std::min(legendLeft, drawObservedLegend(canvas, g, kept.size() + (reference ? 1 : 0),
                                                    PlotView::PhasePlane));
    canvas.setFontColor(clRed);
    const QString predatorTitle =
        scale.P0 > 0 ? PhasePlot::tr("%1 (P), axis from %2").arg(p.PredatorName, number(scale.P0))
                     : PhasePlot::tr("%1 (P)").arg(p.PredatorName);
    canvas.TextOut(6, 3, canvas.elidedText(predatorTitle, legendLeft - 16));
    const QString preyTitle = canvas.elidedText(
        scale.N0 > 0 ? PhasePlot::tr("%1 (N), axis from %2").arg(p.PreyName, number(scale.N0))
                     : PhasePlot::tr("%1 (N)").arg(p.PreyName),
        kTitleMaxWidth);
    // Needed again at the end, when the N axis ticks are told where the title begins.
    const int titleLeft = g.GraphWidth - 8 - canvas.textWidth(preyTitle);
    canvas.setFontColor(clBlue);
    canvas.TextOut(titleLeft, g.YBottom + 7, preyTitle);

    // Labels in the order they keep their places: the equilibrium's, the start's, the lines'.
    // The marks first: no label covers them.
    LabelPlaces places;
    // Stays alive to the end of the drawing: besides its stroke, it supplies the start point and
    // the arrowheads.
    const PointList orbit = orbitPixels(g, scale, current);
    // The orbits' strokes, worked out side by side where they are long; the kept orbits are
    // not needed after.
    std::vector<std::optional<Canvas::Stroke>> strokes(kept.size() + 1);
    std::size_t points = orbit.size();
    for (const PointList& keptOrbit : keptOrbits)
        points += keptOrbit.size();
    // The last index is the current orbit, the others are the kept runs by index. Each task
    // touches only the slot and the list of its own index. A slot without a phase plane stays
    // empty and is skipped when the strokes are drawn.
    eachSideBySide(strokes.size(), points >= kSideBySideSamples, [&](std::size_t k) {
        if (k == kept.size()) {
            strokes[k].emplace(orbit);
        } else if (kept[k].hasPhasePlane()) {
            strokes[k].emplace(keptOrbits[k]);
            PointList().swap(keptOrbits[k]);
        }
    });
    const QPoint start = orbit.front();
    // The same 9 by 9 pixels that the start's disc covers when it is drawn later.
    places.take(QRect(start.x() - 4, start.y() - 4, 9, 9));
    const auto e = equilibrium(p);
    // The layout is fixed here but drawn near the end, so that its place is reserved before the
    // other labels while its mark still lies over the orbits.
    std::optional<EquilibriumLayout> equilibriumShown;
    if (e) {
        equilibriumShown = equilibriumLayout(canvas, g, scale, p, *e);
        places.take(QRect(equilibriumShown->at.x() - 5, equilibriumShown->at.y() - 5, 11, 11));
        placeEquilibrium(canvas, g, *equilibriumShown, places);
    }
    const QString startText = PhasePlot::tr("start");
    const int startWidth = canvas.textWidth(startText);
    // Tries the four corners round the start: upper right, lower right, upper left and lower left.
    const QPoint startLabel = places.place(canvas, startText,
                                           {{start.x() + 7, start.y() - 16},
                                            {start.x() + 7, start.y() + 4},
                                            {start.x() - 7 - startWidth, start.y() - 16},
                                            {start.x() - 7 - startWidth, start.y() + 4}});

    // With saturating predation the prey's zero growth depends on N in a way that one straight
    // segment cannot show, so it is sampled column by column.
    if (p.SaturatingPredation)
        drawPreyIsoclineCurve(canvas, g, scale, p, PhasePlot::tr("dN/dt = 0"));
    else
        drawIsocline(canvas, g, scale, preyIsocline(p), clBlue, PhasePlot::tr("dN/dt = 0"), false,
                     places);
    drawIsocline(canvas, g, scale, predatorIsocline(p), clRed, PhasePlot::tr("dP/dt = 0"), true,
                 places);

    canvas.setPenWidth(2);
    for (std::size_t k = 0; k < kept.size(); ++k)
        if (strokes[k])
            drawKeptStroke(canvas, std::move(*strokes[k]), k, clPurple, dense[k]);
    canvas.setPenColor(clPurple);
    // Moves the last slot's stroke out, so it must not be used again; the arrowheads below read
    // `orbit` instead and take the purple pen set above.
    canvas.Polyline(std::move(*strokes.back()));
    drawArrowheads(canvas, orbit);
    // Over the orbit, so that it shows where the Euler run lies on it.
    if (reference != nullptr) {
        canvas.setPenWidth(1);
        canvas.setPenStyle(Canvas::PenStyle::Dash);
        canvas.setPenColor(kReferenceColor);
        // The reference orbit is mapped with the same scale as the current one, so that a gap
        // between the two is a real difference in values.
        drawPoints(canvas, orbitPixels(g, scale, *reference));
        canvas.setPenStyle(Canvas::PenStyle::Solid);
    }
    drawClickedOrbits(canvas, g, scale, extras.clicked);

    // Start and equilibrium are drawn after all the orbits, so that no curve runs across their
    // marks.
    canvas.setPenWidth(1);
    canvas.setBrushColor(clPurple);
    canvas.Ellipse(start.x() - 4, start.y() - 4, start.x() + 5, start.y() + 5);
    canvas.setBrushColor(clWhite);
    canvas.setFontColor(clPurple);
    canvas.TextOut(startLabel.x(), startLabel.y(), startText);

    if (equilibriumShown)
        drawEquilibrium(canvas, *equilibriumShown);
    // Passes the lower ends too, since the crosses must follow the same fitted axes as the orbits.
    if (observed != nullptr)
        drawObservedPhaseMarks(canvas, g, *observed, p.Years, scale.N, scale.P, scale.N0, scale.P0);

    canvas.setPenColor(clBlack);
    canvas.setPenWidth(1);
    // Cuts its gaps once all the curves are drawn, so that none of them paints over a gap; the
    // ticks follow on the finished axes.
    drawAxisBreaks(canvas, g, scale);
    drawHorizontalValueTicks(canvas, scale.N, g.XLeft, g.XRight, g.YBottom, titleLeft, scale.N0);
    drawValueTicks(canvas, scale.P, g.XLeft, g.YTop, g.YBottom, false, scale.P0);
    finish();
}
