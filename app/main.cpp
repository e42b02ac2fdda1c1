// SPDX-License-Identifier: GPL-3.0-or-later
// Fauvelin: a predator-prey simulation for teaching population biology.

#include "run_program.h"

int main(int argc, char* argv[]) {
    return runProgram(argc, argv);
}
