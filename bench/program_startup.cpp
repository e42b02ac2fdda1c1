// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up, as its main runs it, ending at the main window's first paint.

#include "first_paint.h"
#include "run_program.h"

int main(int argc, char* argv[]) {
    return runProgram(argc, argv, [](QWidget* mainWindow) { new QuitAfterFirstPaint(mainWindow); });
}
