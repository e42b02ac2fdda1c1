// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "point_list.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <span>
#include <vector>

// The canvas's wide pen on an image drawn `scale` pixels per design pixel: the polyline through
// the centres of the design pixels `points`, a pen `width` design pixels wide. Every pixel whose
// centre lies at a distance d < r = width × scale / 2 + 1/2 from the polyline takes the fraction
// min(1, r - d), rounded to 1/255, of `color` over what lies below: an antialiased line with
// round ends and joins.
void wideStroke(QImage& image, const PointList& points, double width, double scale,
                const QColor& color);

// Strokes drawn one after another with the wide pen, as wideStroke draws each in turn: the same
// pixels. A long drawing's coverages are worked out side by side on a few threads, and then
// bands of its rows are blended side by side, each pixel taking the strokes in their order.
struct WideStroke {
    const PointList* points;
    double width;
    QColor color;
};
// Without `sideBySide` they are drawn in turn on the caller's thread alone.
void wideStrokes(QImage& image, std::span<const WideStroke> strokes, double scale,
                 bool sideBySide = true);
