// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory_use.h"

#include <cstdlib> // which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void shareMemoryAmongThreads() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}
