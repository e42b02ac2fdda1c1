// Start-up to the first painted window: the program against a Qt Widgets hello-world, both
// as child processes under the offscreen platform.

#include "child_process.h"

#include <cstdio>

int main() {
    const child::Pair p = child::paired({BENCH_HELLO_WORLD}, {BENCH_PROGRAM_STARTUP}, 41);
    std::printf("start-up / hello-world: %.3f  (%.1f ms / %.1f ms; goal at most 1.25)\n", p.ratio,
                p.b.seconds * 1e3, p.a.seconds * 1e3);
}
