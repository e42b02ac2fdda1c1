// SPDX-License-Identifier: GPL-3.0-or-later
// Fauvelin: a predator-prey simulation for teaching population biology.

#include "memory_use.h"
#include "run_program.h"

int main(int argc, char* argv[]) {
    shareMemoryAmongThreads();
    return runProgram(argc, argv);
}
