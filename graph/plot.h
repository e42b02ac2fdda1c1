// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"
#include "integrator.h"

#include <QString>

#include <cstddef>
#include <vector>

// The plot of a run on the graph window's canvas. Coordinates are pixels of the plot
// bitmap; XLeft/XRight are where time 0 and the end of the period lie, YBottom/YTop where
// the value 0 and the scale maximum lie.

// Where the plot lies on a bitmap of the given size: 70 pixels left and 40 right of the
// curves, 60 above and 40 below.
struct PlotGeometry {
    qint32 GraphWidth, GraphHeight, XLeft, XRight, YTop, YBottom;
};
PlotGeometry plotGeometryFor(qint32 width, qint32 height);

// Paints the W × H area white inside a one-pixel frame of the current pen.
// Leaves the canvas as the plot routines end: pen width 1, a solid pen, clDefault pen and font
// colours and a white brush.
void restoreCanvasDefaults(Canvas& canvas);

void GraphClear(Canvas& canvas, qint32 W, qint32 H);

// The time and value axes, the "[Years]" label and the legend of the non-empty names.
void GraphDrawAxes(Canvas& canvas, qint32 XLeft, qint32 XRight, qint32 YTop, qint32 YBottom,
                   const QString& PreyName, const QString& PredatorName);

// The legend of GraphDrawAxes: the prey name at (6, 3) in blue, the predator name at (6, 18) in
// red. A name too long is cut short with "…": the prey name where it would pass preyEnd, the
// predator name where it would reach the value axis at XLeft.
void graphDrawLegend(Canvas& canvas, qint32 XLeft, qint32 preyEnd, const QString& PreyName,
                     const QString& PredatorName);

// Both curves, scaled to the largest value of the species present at the start, then the
// time and value ticks with their labels (axis_ticks.h: labels that would collide take a wider
// step or a compact form). Leaves pen width 1 and clDefault colours.
void GraphDrawCurves(Canvas& canvas, qint32 Steps, qint32 Years, qint32 XLeft, qint32 XRight,
                     qint32 YTop, qint32 YBottom, const TSimulationValues& Times,
                     const TSimulationValues& Preys, const TSimulationValues& Predators);

// The scale maximum of GraphDrawCurves: the largest value of the species present at the start.
double plotScaleMaximum(const TSimulationValues& Preys, const TSimulationValues& Predators);

// GraphDrawCurves to the scale maximum M, which may reach beyond this run's values.
void graphDrawCurvesScaled(Canvas& canvas, qint32 Steps, qint32 Years, qint32 XLeft, qint32 XRight,
                           qint32 YTop, qint32 YBottom, const TSimulationValues& Times,
                           const TSimulationValues& Preys, const TSimulationValues& Predators,
                           double M);

// The samples of a run that its curves go through: Steps + 1, within the shortest series.
std::size_t plottedSamples(qint32 Steps, const TSimulationValues& Times,
                           const TSimulationValues& Preys, const TSimulationValues& Predators);
// graphDrawCurvesScaled with the curves' pixel columns found already (curve_columns.h):
// `columns[0]` the prey's, `columns[1]` the predators'. Neither is drawn where its series
// starts at 0, nothing where the run has no samples or the period none.
struct CurveColumn;
void graphDrawColumnsScaled(Canvas& canvas, qint32 Years, qint32 XLeft, qint32 XRight, qint32 YTop,
                            qint32 YBottom, const TSimulationValues& Preys,
                            const TSimulationValues& Predators, std::size_t samples,
                            const std::vector<CurveColumn> (&columns)[2], double M);

// The text of a value-axis label: Round(u) in digits, two blanks in front for each character
// short of six; beyond a 32-bit integer, the general format with 6 significant digits.
QString FormatTickLabel(double u);

// The time step between ticks for a period of `years`.
qint32 timeTickStep(qint32 years);

// The value step between ticks for a scale maximum M: the first of 10, 50, 100, 500, ...
// whose twentyfold reaches M; 0 when there is none (M infinite or NaN).
double valueTickStep(double M);

// The whole plot of a run, as the Graph command draws it: GraphClear, GraphDrawAxes and
// GraphDrawCurves.
void graphDraw(Canvas& canvas, const PlotGeometry& g, const QString& PreyName,
               const QString& PredatorName, qint32 Steps, qint32 Years,
               const TSimulationValues& Times, const TSimulationValues& Preys,
               const TSimulationValues& Predators);
