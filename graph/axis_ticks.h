// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"

#include <QString>
#include <QtGlobal>

// The ticks and labels of the plots' axes. No label overlaps another, the axis title or the
// axis itself: where the designed ticks' labels fit, the designed ticks are drawn exactly;
// beyond, the time step grows and the value labels take a compact form. Whether a label fits
// is measured with the canvas's font.

// The least clear space between the text cells of two labels side by side, in pixels.
constexpr int kLabelGap = 1;

// The step after `step` on the time axis: 1, 2, 5, 10, 20 as designed, then 50, 100, 200,
// 250, 500, 1000, 2000, 2500, 5000, 10000, ...
qint64 widerTimeTickStep(qint64 step);

// The time step of a plot of `years` from xLeft to xRight: timeTickStep(years) when each of
// its labels ends at least kLabelGap pixels before the next label and before "[Years]" at
// xRight − 15; else the first wider step whose labels do.
qint64 fittingTimeTickStep(const Canvas& canvas, qint32 years, qint32 xLeft, qint32 xRight);

// The time ticks at that step and their labels, on the time axis at yBottom.
void drawTimeTicks(Canvas& canvas, qint32 years, qint32 xLeft, qint32 xRight, qint32 yBottom);

// The step between value ticks for a scale maximum M: valueTickStep(M) from M = 9.5 up, where
// the designed ticks start to show; below, the first of ..., 0.01, 0.02, 0.05, 0.1, 0.2, 0.5
// whose twentyfold reaches M. 0 when M is not a positive finite number.
double scaleTickStep(double M);

// How the labels of one axis are written; every label of an axis has the same format.
enum class LabelFormat {
    Designed, // FormatTickLabel: the digits with blanks in front, written at x = 20
    Plain,    // the digits alone
    Decimal,  // as many decimals as the step has, in the user's locale: "0.5", "1.0"
    Compact,  // mantissa·10 to a power in superscript digits: "5·10⁷", "1.5·10⁹"
};

// A number written compactly: "2·10⁹", "1.5·10⁻³", the mantissa with at most `digits`
// significant digits in the user's locale.
QString compactNumber(double value, int digits = 3);

// The value ticks of the axis at xLeft for the scale maximum M, from yBottom (the value 0)
// towards yTop (M), each with its label at its left, none above y = 40. With `designed`
// and M ≥ 9.5 they are GraphDrawCurves' designed ticks, placed by Round(M); otherwise each
// tick lies where the value lies on the scale. Labels are written in the Designed format
// where all of them end before the axis, else (and for steps below 1, where the Decimal
// format comes first) compactly, ending 6 pixels before the axis. With an origin above 0 the
// axis runs from the origin (at yBottom) to M, at the step of the range M − origin, and the
// ticks stand at the origin plus multiples of the step; the designed ticks need origin 0.
void drawValueTicks(Canvas& canvas, double M, qint32 xLeft, qint32 yTop, qint32 yBottom,
                    bool designed, double origin = 0);

// The same rules along a horizontal axis at yBottom, the scale 0..M (origin..M) running from xLeft
// to xRight: ticks up to M, labels centred under them in the Plain (or Decimal) format when they
// keep clear of each other (and plain ones are no wider than the value axis's designed room),
// else compactly; a label that would come within 6 pixels of the axis title, whose text starts
// at titleLeft, is left out.
void drawHorizontalValueTicks(Canvas& canvas, double M, qint32 xLeft, qint32 xRight, qint32 yBottom,
                              int titleLeft, double origin = 0);
