// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"
#include "core/observations.h"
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
    void keep(PlotRun run);
    void clear() { runs_.clear(); }
    // Oldest first.
    std::span<const PlotRun> runs() const { return runs_; }

private:
    std::vector<PlotRun> runs_;
};

// One series of a run as a polyline over the plot area, in the current pen: time 0 at XLeft,
// `years` at XRight, 0 at YBottom and M at YTop; samples past `years` are left out.
void drawRunCurve(Canvas& canvas, const PlotGeometry& geometry, const PlotRun& run,
                  const TSimulationValues& values, qint32 years, double M);

// What sets a kept run apart from the current one, for its legend entry: the settings that
// differ, with the kept run's values ("a=0.6", "K=200", "N₀=40  P₀=8"), up to three of them;
// with more, or none, the kept run's parameter values.
QString keptRunLabel(const ParameterSet& kept, const ParameterSet& current);

// The pen style of the kept run at `index`, oldest first: Dash, Dot, DashDot.
Canvas::PenStyle keptRunStyle(std::size_t index);

// The legend of the kept runs, one line each at the top right of the plot (y = 3, 18, 33):
// a short line in the run's pens (one per species of the time plot, or the orbit's of the
// phase plane) and its label. Returns the left edge of the legend, the plot's width when
// there is none.
int drawKeptLegend(Canvas& canvas, const PlotGeometry& geometry, const ParameterSet& current,
                   std::span<const PlotRun> kept, PlotView view);

// The time plot of `current` over the kept runs: their curves paler and dashed under the
// current ones, over the current run's period, on one value scale that covers all runs; the
// legend of the kept runs at the top right, the names' legend cut short before it. A
// reference (the accurate solution of the current run) is drawn thin, dashed and dark grey
// over the current curves, where it shows, with its legend entry under the kept runs', the
// value scale covering it too. Observed counts are marked over everything (observed_marks.h),
// with their legend entry last, the scale covering them. With no kept run, no reference and no
// observations this is graphDraw.
void graphDrawOver(Canvas& canvas, const PlotGeometry& geometry, const PlotRun& current,
                   std::span<const PlotRun> kept, const PlotRun* reference = nullptr,
                   const core::Observations* observed = nullptr);

// The pen of a reference drawn over a run: thin, dashed and dark grey.
constexpr TColor kReferenceColor = 0x404040;

// The legend entry of the reference, in the kept runs' legend at its row (the row after the
// kept runs'). Returns the entry's left edge.
int drawReferenceLegend(Canvas& canvas, const PlotGeometry& geometry, std::size_t row);
