// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Every line edit in the window shows the start of its text, where a long number keeps its
// sign and first digits: after the program fills it, and when it loses the keyboard focus.
// Edits made later are not covered; call again after making them.
void showTextStarts(QWidget* window);
