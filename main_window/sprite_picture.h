// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// A sprite picture drawn on white, as the JPEG pictures are, made to show only the animal:
// the white around it (reached from the picture's border through light pixels) becomes
// transparent, and its soft edge becomes the animal's colour at partial opacity, so that
// overlapping sprites stay visible. White inside the animal, such as an eye, stays.
QImage withClearSurround(const QImage& picture);
