#pragma once

// Programs run as child processes for the benchmarks that compare whole processes: their
// wall-clock time and their peak resident memory, paired runs and medians.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace child {

struct Run {
    double seconds = 0;
    long peakKiB = 0; // largest resident set
};

// Runs the program with its arguments, standard output and error to /dev/null, under the
// offscreen platform. Exits the benchmark when the program does not end with status 0.
inline Run run(const std::vector<std::string>& command) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ended with status %d\n", argv[0], status);
        std::exit(1);
    }
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// `pairs` runs of each command in turns (a, b, a, b, ...), so that a change of the machine's
// load falls on both: the medians of each, and the median of the pairs' ratios b / a.
struct Pair {
    Run a, b;
    double ratio = 0;       // of times
    double memoryRatio = 0; // of peak resident memory
};
inline Pair paired(const std::vector<std::string>& a, const std::vector<std::string>& b,
                   int pairs) {
    std::vector<double> ta, tb, ma, mb, ratios, memoryRatios;
    for (int i = 0; i < pairs; ++i) {
        const Run ra = run(a);
        const Run rb = run(b);
        ta.push_back(ra.seconds);
        tb.push_back(rb.seconds);
        ma.push_back(static_cast<double>(ra.peakKiB));
        mb.push_back(static_cast<double>(rb.peakKiB));
        ratios.push_back(rb.seconds / ra.seconds);
        memoryRatios.push_back(static_cast<double>(rb.peakKiB) / static_cast<double>(ra.peakKiB));
    }
    return {{median(ta), static_cast<long>(median(ma))},
            {median(tb), static_cast<long>(median(mb))},
            median(ratios),
            median(memoryRatios)};
}

} // namespace child
