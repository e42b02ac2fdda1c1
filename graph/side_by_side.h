// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Work shared out over a few threads for the drawing of a long run.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

// The most threads a drawing takes, the caller's among them: as many as the processor runs
// at once, from 2 to 8.
inline std::size_t drawingThreads() {
    static const std::size_t threads =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 8);
    return threads;
}
// A run of at least this many samples is mapped to pixels side by side.
constexpr std::size_t kSideBySideSamples = 100'000;

// Runs work(0) .. work(count - 1), on up to drawingThreads() threads where `parallel`, taking
// the items in their order; it returns when all are done.
template <class Work> void eachSideBySide(std::size_t count, bool parallel, const Work& work) {
    const std::size_t threads = parallel ? std::min(count, drawingThreads()) : 1;
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i)
            work(i);
        return;
    }
    std::atomic<std::size_t> next{0};
    const auto take = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    for (std::size_t t = 1; t < threads; ++t)
        helpers.emplace_back(take);
    take();
    for (std::thread& helper : helpers)
        helper.join();
}
