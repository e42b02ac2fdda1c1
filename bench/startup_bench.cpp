// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first painted window: the program, as its main runs it, against the floor
// of its start-up, the main window's designed layout alone, and against a Qt Widgets
// hello-world, all three as child processes under the offscreen platform and with the same
// environment. Each tells the moment of its first paint through a pipe; the time to the end of
// the process, teardown included, is shown beside it.
//
// The three run in rounds, in an order that turns from round to round, so that a change of
// the machine's load and the warmth of its caches fall on all of them; each ratio is the
// median of the rounds' ratios. The settings are read from an empty folder of the benchmark's
// own, so that a zoom or language another run left behind changes nothing here, and the
// screen is a desktop's, 1920 x 1080 at 96 dpi, on which the design needs no shrinking.
// Usage: bench_startup [rounds]   (61 when not given)

#include "child_process.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Series {
    std::vector<double> painted, ended, processor;
};

} // namespace

int main(int argc, char* argv[]) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 61;
    char folder[] = "/tmp/fauvelin-startup-bench.XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    setenv("XDG_CONFIG_HOME", folder, 1);
    const std::string screens = std::string(folder) + "/screens.json";
    if (FILE* file = std::fopen(screens.c_str(), "w")) {
        std::fputs("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": 1920, "
                   "\"height\": 1080, \"logicalDpi\": 96}]}\n",
                   file);
        std::fclose(file);
    }
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).c_str(), 1);

    const std::vector<std::string> commands[] = {
        {BENCH_HELLO_WORLD}, {BENCH_PROGRAM_STARTUP}, {BENCH_LAYOUT_STARTUP}};
    constexpr int kHello = 0, kProgram = 1, kLayout = 2;
    Series series[3];
    std::vector<double> programOverLayout, programOverHello, layoutOverHello, endedOverLayout,
        processorOverLayout;
    // One round first that counts for nothing: the first start of each reads its files cold.
    for (int round = -1; round < rounds; ++round) {
        child::Run runs[3];
        for (int k = 0; k < 3; ++k) {
            const int which = (k + std::max(round, 0)) % 3;
            runs[which] = child::run(commands[which], /*signalled=*/true);
        }
        if (round < 0)
            continue;
        for (int which = 0; which < 3; ++which) {
            series[which].painted.push_back(runs[which].signalSeconds);
            series[which].ended.push_back(runs[which].seconds);
            series[which].processor.push_back(runs[which].signalCpuSeconds);
        }
        processorOverLayout.push_back(runs[kProgram].signalCpuSeconds /
                                      runs[kLayout].signalCpuSeconds);
        programOverLayout.push_back(runs[kProgram].signalSeconds / runs[kLayout].signalSeconds);
        programOverHello.push_back(runs[kProgram].signalSeconds / runs[kHello].signalSeconds);
        layoutOverHello.push_back(runs[kLayout].signalSeconds / runs[kHello].signalSeconds);
        endedOverLayout.push_back(runs[kProgram].seconds / runs[kLayout].seconds);
    }
    std::filesystem::remove_all(folder);

    const auto ms = [&](int which) { return child::median(series[which].painted) * 1e3; };
    const auto endMs = [&](int which) { return child::median(series[which].ended) * 1e3; };
    std::printf("%d rounds; medians to the first paint: program %.1f ms, designed layout alone "
                "%.1f ms, hello-world %.1f ms\n",
                rounds, ms(kProgram), ms(kLayout), ms(kHello));
    std::printf("start-up to the first paint / the designed layout alone: %.3f  (goal at most "
                "1.05)\n",
                child::median(programOverLayout));
    std::printf("start-up to the first paint / hello-world:               %.3f  (goal at most "
                "1.25)\n",
                child::median(programOverHello));
    std::printf("the designed layout alone / hello-world:                 %.3f\n",
                child::median(layoutOverHello));
    std::printf("to the end of the process / the designed layout alone:   %.3f  (%.1f ms / "
                "%.1f ms)\n",
                child::median(endedOverLayout), endMs(kProgram), endMs(kLayout));
    // Less disturbed by the machine's other work than the time that passed, and a sum over
    // the process's threads: a guide between runs, not the goal.
    std::printf("processor time to the first paint / the designed layout:  %.3f  (%.1f ms / "
                "%.1f ms)\n",
                child::median(processorOverLayout), child::median(series[kProgram].processor) * 1e3,
                child::median(series[kLayout].processor) * 1e3);
}
