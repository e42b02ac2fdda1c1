// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The graph window's choices that stay from one session to the next, in the program's
// settings (model/settings_file.h). Each starts as the designed window has it.
struct GraphChoices {
    bool pictureCaptions = false; // PNG, SVG and copies carry the title and parameter line
    bool printCaptions = true;    // and so does the paper
    // The run's CSV from the window: every sample or a row a year, the population columns named
    // "prey" and "predator" or after the species, and the export tool's format or one for
    // spreadsheets in the user's language.
    bool csvYearly = false;
    bool csvSpeciesNames = false;
    bool csvLocal = false;
    bool fitOrbit = false; // the phase plane zoomed to its orbits
};

GraphChoices readGraphChoices();
void writeGraphChoices(const GraphChoices& choices);
