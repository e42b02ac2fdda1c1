// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first painted window: the program against a Qt Widgets hello-world, both
// as child processes under the offscreen platform. Each tells the moment of its first paint
// through a pipe; the time to the end of the process, teardown included, is shown beside it,
// and the floor: the main window's designed layout alone.

#include "child_process.h"

#include <cstdio>

int main() {
    const child::Pair p =
        child::paired({BENCH_HELLO_WORLD}, {BENCH_PROGRAM_STARTUP}, 41, /*signalled=*/true);
    std::printf("start-up to the first paint / hello-world: %.3f  (%.1f ms / %.1f ms; goal at most "
                "1.25)\n",
                p.signalRatio, p.b.signalSeconds * 1e3, p.a.signalSeconds * 1e3);
    std::printf("to the end of the process / hello-world:   %.3f  (%.1f ms / %.1f ms)\n", p.ratio,
                p.b.seconds * 1e3, p.a.seconds * 1e3);
    const child::Pair floor =
        child::paired({BENCH_HELLO_WORLD}, {BENCH_LAYOUT_STARTUP}, 41, /*signalled=*/true);
    std::printf("the designed layout alone / hello-world:   %.3f  (%.1f ms / %.1f ms)\n",
                floor.signalRatio, floor.b.signalSeconds * 1e3, floor.a.signalSeconds * 1e3);
}
