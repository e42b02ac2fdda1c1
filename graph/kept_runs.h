// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"
#include "core/observations.h"
#include "kept_run.h"
#include "plot.h"
#include "plot_run.h"
#include "plot_view.h"

#include <QString>

#include <span>
#include <vector>

// Runs kept on the plot as references: the next runs are drawn over them, in both views.

constexpr std::size_t kMaxKeptRuns = 3;

class KeptRuns {
public:
    // Keeps a run; with kMaxKeptRuns kept already, the oldest gives way.
    // The run is shared, not copied.
    void keep(KeptRun run);
    void clear() { runs_.clear(); }
    // Oldest first.
    std::span<const KeptRun> runs() const { return runs_; }

private:
    std::vector<KeptRun> runs_;
};

// One series of a run as the points of a polyline over the plot area: time 0 at XLeft,
// `years` at XRight, 0 at YBottom and M at YTop; samples past `years` are left out. The
// samples of one pixel column give its entry, lowest, highest and exit points only, as the
// current curves do (curve_columns.h): the same stroke as through every sample.
std::vector<QPoint> runCurvePoints(const PlotGeometry& geometry, const PlotRun& run,
                                   const TSimulationValues& values, qint32 years, double M);

// The polyline through `points` in the current pen.
void drawPoints(Canvas& canvas, std::span<const QPoint> points);
void drawPoints(Canvas& canvas, const PointList& points);

// One series of a run as a polyline over the plot area, in the current pen (runCurvePoints).
void drawRunCurve(Canvas& canvas, const PlotGeometry& geometry, const PlotRun& run,
                  const TSimulationValues& values, qint32 years, double M);

// What sets a kept run apart from the current one, for its legend entry: the settings that
// differ, with the kept run's values ("a=0.6", "K=200", "N₀=40  P₀=8"), up to three of them;
// with more, or none, the kept run's parameter values.
QString keptRunLabel(const ParameterSet& kept, const ParameterSet& current);

// The pen style of the kept run at `index`, oldest first: Dash, Dot, DashDot.
Canvas::PenStyle keptRunStyle(std::size_t index);

// Whether the dashes of a stroke would lie over one another: a stroke longer than
// kDenseStroke times its box's width plus height runs through its pixel columns or rows so
// often that the gaps of one pass are filled by the next (a run of a few hundred years or
// more, cycle upon cycle). A dense kept stroke is drawn solid, in its dense colour.
constexpr double kDenseStroke = 4;
bool isDenseStroke(std::span<const QPoint> points);
bool isDenseStroke(const PointList& points);

// The colour of a kept run's dense strokes at `index`, oldest first: paler than its dashes,
// and paler for each later run (60, 72 and 84 per cent white), so that the runs' bands differ
// in lightness also in print and for readers who do not tell the colours apart.
TColor keptDenseColor(TColor color, std::size_t index);

// A stroke of the kept run at `index`, `dense` or not: dashed in its style and paler(color),
// or solid in keptDenseColor. Leaves the pen solid.
void drawKeptStroke(Canvas& canvas, std::span<const QPoint> points, std::size_t index, TColor color,
                    bool dense);
void drawKeptStroke(Canvas& canvas, Canvas::Stroke&& stroke, std::size_t index, TColor color,
                    bool dense);

// The legend of the kept runs, one line each at the top right of the plot (y = 3, 18, 33):
// a short line in the run's pens (one per species of the time plot, or the orbit's of the
// phase plane), solid in its dense colour for a run drawn dense (`dense`, by index; none
// when empty), and its label. Returns the left edge of the legend, the plot's width when
// there is none.
int drawKeptLegend(Canvas& canvas, const PlotGeometry& geometry, const ParameterSet& current,
                   std::span<const KeptRun> kept, PlotView view,
                   const std::vector<bool>& dense = {});

// The time plot of `current` over the kept runs: their curves paler and dashed under the
// current ones (a run with a dense curve solid in its dense colour), over the current run's period,
// on one value scale that covers all runs; the legend of the kept runs at the top right, the names'
// legend cut short before it. A reference (the accurate solution of the current run) is drawn thin,
// dashed and dark grey over the current curves, where it shows, with its legend entry under the
// kept runs', the value scale covering it too. Observed counts are marked over everything
// (observed_marks.h), with their legend entry last, the scale covering them. With no kept run, no
// reference and no observations this is graphDraw.
void graphDrawOver(Canvas& canvas, const PlotGeometry& geometry, const PlotRun& current,
                   std::span<const KeptRun> kept, const PlotRun* reference = nullptr,
                   const core::Observations* observed = nullptr);

// The pen of a reference drawn over a run: thin, dashed and dark grey.
constexpr TColor kReferenceColor = 0x404040;

// The legend entry of the reference, in the kept runs' legend at its row (the row after the
// kept runs'). Returns the entry's left edge.
int drawReferenceLegend(Canvas& canvas, const PlotGeometry& geometry, std::size_t row);
