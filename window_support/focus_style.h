// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keyboard focus, always shown. Styles draw the focus of some controls (Fusion's
// buttons) only after the focus moved by Tab, and then as a thin line in the highlight
// colour that a projector washes out. The program draws every focused control as its style
// draws it after a Tab, and puts a ring of the theme's text colour, which stands out from
// the window in light and dark themes alike, around it.
void keepFocusVisible();
