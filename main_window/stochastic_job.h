// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parameter_set.h"
#include "stochastic_run.h"

#include <QObject>

#include <atomic>
#include <exception>
#include <functional>
#include <thread>

// One stochastic run computed on a thread of its own, so that a run of many events never
// freezes the window. The result goes back to the thread of `context` (the user-interface
// thread) through its event queue.
class StochasticJob {
public:
    struct Outcome {
        StochasticRun run;
        std::exception_ptr error; // what runStochastic threw, if it did
    };
    using Done = std::function<void(Outcome)>;

    explicit StochasticJob(QObject* context) : context_(context) {}
    // Cancels a run still computing and waits for its thread.
    ~StochasticJob();
    StochasticJob(const StochasticJob&) = delete;
    StochasticJob& operator=(const StochasticJob&) = delete;

    // Starts a run; a run still computing is cancelled first. `done` is called once on the
    // context's thread when the run ends, a cancelled one too.
    void start(const ParameterSet& parameters, qint32 Steps, quint64 seed, qint64 maxEvents,
               Done done);
    // Asks the run computing to stop at its next progress report.
    void cancel() { cancelled_ = true; }
    bool running() const { return running_; }
    // The simulated years the run computing has reached, as last reported.
    double yearsReached() const { return years_; }

private:
    void join();

    QObject* context_; // outlives the job
    std::thread thread_;
    std::atomic<bool> cancelled_ = false;
    std::atomic<bool> running_ = false;
    std::atomic<double> years_ = 0;
};
