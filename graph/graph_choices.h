// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The graph window's choices that stay from one session to the next, in the program's
// settings (model/settings_file.h). Each starts as the designed window has it.
struct GraphChoices {
    bool pictureCaptions = false; // PNG, SVG and copies carry the title and parameter line
    bool printCaptions = true;    // and so does the paper
};

GraphChoices readGraphChoices();
void writeGraphChoices(const GraphChoices& choices);
