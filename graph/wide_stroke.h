// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

#include <vector>

// The canvas's wide pen on an image drawn `scale` pixels per design pixel: the polyline through
// the centres of the design pixels `points`, a pen `width` design pixels wide. Every pixel whose
// centre lies at a distance d < r = width × scale / 2 + 1/2 from the polyline takes the fraction
// min(1, r - d), rounded to 1/255, of `color` over what lies below: an antialiased line with
// round ends and joins.
void wideStroke(QImage& image, const std::vector<QPoint>& points, double width, double scale,
                const QColor& color);
