// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"

class QPrinter;

// Prints the drawing on one page in landscape, as large as the page's printable area allows,
// centred, as outlines and text. Returns false when the printer could not be started.
bool printPlot(Canvas& canvas, QPrinter& printer);
