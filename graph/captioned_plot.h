// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"

#include <QString>

// A plot under the graph window's title and parameter line, as pictures and paper carry them
// when asked: a white band across the plot's width, the title bold at its top left and the
// parameter line under it, each cut with "…" where it would pass the plot's right edge, then
// the plot itself, unchanged.

// The height of the band, in design pixels.
int captionBandHeight(const Canvas& plot);

// The plot's drawing moved down by the band, with the two lines over it.
Canvas captionedPlot(Canvas& plot, const QString& title, const QString& parameterLine);
