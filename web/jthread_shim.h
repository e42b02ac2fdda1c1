// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Emscripten's C++ library has std::thread but not yet std::jthread, which the core's sweep
// uses for its workers. The page never runs a sweep on threads; this joining thread lets the
// core compile unchanged.
#include <thread>
#include <utility>

#if !defined(__cpp_lib_jthread)
namespace std {
class jthread {
public:
    jthread() noexcept = default;
    template <typename F, typename... Args>
    explicit jthread(F&& f, Args&&... args)
        : thread_(std::forward<F>(f), std::forward<Args>(args)...) {}
    jthread(jthread&&) noexcept = default;
    jthread& operator=(jthread&&) noexcept = default;
    ~jthread() {
        if (thread_.joinable())
            thread_.join();
    }
    bool joinable() const noexcept { return thread_.joinable(); }
    void join() { thread_.join(); }

private:
    std::thread thread_;
};
} // namespace std
#endif
