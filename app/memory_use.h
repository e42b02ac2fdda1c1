// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the program's memory is shared among its threads, set once before any thread starts.
// The threads that compute a run or draw a picture ahead each free what they allocate; with an
// allocation arena of its own, each would keep its largest picture's worth after it is freed,
// tens of megabytes with kept runs of centuries. Two arenas keep one thread's allocations from
// waiting for another's.
void shareMemoryAmongThreads();
