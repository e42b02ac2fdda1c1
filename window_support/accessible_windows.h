// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The graph and help windows are plain widgets made windows, which a screen reader would be
// told are mere areas of the screen: they are announced as windows, like the main window,
// with their titles as their names. Call once, before any window is shown.
void announceWindowsAsWindows();
