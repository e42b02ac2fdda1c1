// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Chooses, once at start-up and before any window is made, the fit factor of the design:
// the largest (at most 1) at which the main, graph and help windows each fit, frame and all,
// inside the available area of the screen the main window opens on. Returns the factor.
double fitDesignToScreen();
