// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Programs run as child processes for the benchmarks that compare whole processes: their
// wall-clock time and their peak resident memory, paired runs and medians.

#include <algorithm>
#include <chrono>
#include <cstdint>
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
    long peakKiB = 0;            // largest resident set
    double signalSeconds = 0;    // until the program wrote to descriptor 3, when it was asked to
    double signalCpuSeconds = 0; // the processor time it reported there, 0 when it did not
};

// Runs the program with its arguments, standard output and error to /dev/null, under the
// offscreen platform (with the screens of a configuration file when QT_QPA_PLATFORM names
// one, "offscreen:configfile=..."). Exits the benchmark when the program does not end with status
// 0. With `signalled`, the program gets a pipe as descriptor 3 and the time until its first byte
// there is kept as well.
inline Run run(const std::vector<std::string>& command, bool signalled = false) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || std::string(platform).rfind("offscreen", 0) != 0)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    int pipeEnds[2] = {-1, -1};
    if (signalled) {
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
            std::perror("pipe");
            std::exit(1);
        }
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 3);
    }
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    double signalSeconds = 0;
    double signalCpuSeconds = 0;
    if (signalled) {
        close(pipeEnds[1]);
        char byte = 0;
        const ssize_t got = read(pipeEnds[0], &byte, 1);
        signalSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (got != 1) {
            std::fprintf(stderr, "%s ended without telling\n", argv[0]);
            std::exit(1);
        }
        std::int64_t nanoseconds = 0;
        std::size_t have = 0;
        auto* into = reinterpret_cast<char*>(&nanoseconds);
        while (have < sizeof nanoseconds) {
            const ssize_t more = read(pipeEnds[0], into + have, sizeof nanoseconds - have);
            if (more <= 0)
                break;
            have += static_cast<std::size_t>(more);
        }
        if (have == sizeof nanoseconds)
            signalCpuSeconds = static_cast<double>(nanoseconds) * 1e-9;
        close(pipeEnds[0]);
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
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss, signalSeconds,
            signalCpuSeconds};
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
    double signalRatio = 0; // of the times until the signal, when asked for
};
inline Pair paired(const std::vector<std::string>& a, const std::vector<std::string>& b, int pairs,
                   bool signalled = false) {
    std::vector<double> ta, tb, ma, mb, sa, sb, ratios, memoryRatios, signalRatios;
    for (int i = 0; i < pairs; ++i) {
        const Run ra = run(a, signalled);
        const Run rb = run(b, signalled);
        sa.push_back(ra.signalSeconds);
        sb.push_back(rb.signalSeconds);
        if (signalled)
            signalRatios.push_back(rb.signalSeconds / ra.signalSeconds);
        ta.push_back(ra.seconds);
        tb.push_back(rb.seconds);
        ma.push_back(static_cast<double>(ra.peakKiB));
        mb.push_back(static_cast<double>(rb.peakKiB));
        ratios.push_back(rb.seconds / ra.seconds);
        memoryRatios.push_back(static_cast<double>(rb.peakKiB) / static_cast<double>(ra.peakKiB));
    }
    return {{median(ta), static_cast<long>(median(ma)), median(sa)},
            {median(tb), static_cast<long>(median(mb)), median(sb)},
            median(ratios),
            median(memoryRatios),
            signalled ? median(signalRatios) : 0};
}

} // namespace child
