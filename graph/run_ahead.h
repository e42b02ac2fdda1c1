// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parameter_set.h"
#include "plot_run.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Runs the Explore panel expects next, computed ahead on threads of their own: a slider that
// moves on steadily finds the run of its next value made, so a long period follows it as a
// short one does. A run taken is the very run RunModel makes of its numbers; a run that fails
// is left to the caller, which runs it again and reports its error.
class RunAhead {
public:
    explicit RunAhead(unsigned workers);
    ~RunAhead();
    RunAhead(const RunAhead&) = delete;
    RunAhead& operator=(const RunAhead&) = delete;

    // The run of these numbers when it was guessed: waited for while it is being computed.
    std::optional<PlotRun> take(const ParameterSet& parameters);
    // Whether the run of these numbers is made and waits to be taken.
    bool made(const ParameterSet& parameters);
    // Computes these runs ahead, in this order, in place of the guesses not yet begun.
    void guess(const std::vector<ParameterSet>& sets);

private:
    struct Entry {
        ParameterSet parameters;
        bool started = false;
        bool done = false;
        bool failed = false;
        PlotRun run;
    };
    void work();

    std::mutex mutex_;
    std::condition_variable waiting_; // for a guess to begin
    std::condition_variable finished_;
    std::deque<std::shared_ptr<Entry>> entries_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};
