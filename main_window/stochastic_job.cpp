// SPDX-License-Identifier: GPL-3.0-or-later
#include "stochastic_job.h"

#include <QMetaObject>

#include <utility>

namespace {

// Events between two progress reports: a few hundred reports a second on this machine's
// speeds, each a cheap store.
constexpr qint64 kProgressInterval = 1 << 15;

} // namespace

// Cancelling first keeps the wait short. The join is needed because destroying a std::thread that
// is still joinable ends the program.
StochasticJob::~StochasticJob() {
    cancel();
    join();
}

void StochasticJob::join() {
    if (thread_.joinable())
        thread_.join();
}

void StochasticJob::start(const ParameterSet& parameters, qint32 Steps, quint64 seed,
                          qint64 maxEvents, Done done) {
    // The old run must have ended before the flag is lowered, or it would miss its cancellation
    // and compute on. This blocks the caller until that run's next progress report.
    cancel();
    join();
    cancelled_ = false;
    years_ = 0;
    running_ = true;
    thread_ = std::thread([this, parameters, Steps, seed, maxEvents, done = std::move(done)] {
        StochasticLimits limits;
        limits.maxEvents = maxEvents;
        limits.progressInterval = kProgressInterval;
        limits.progress = [this](double years, qint64) {
            years_ = years;
            return !cancelled_;
        };
        Outcome outcome;
        try {
            outcome.run = runStochastic(parameters, Steps, seed, limits);
        } catch (...) {
            // An exception leaving the thread's function would end the program, so it travels in
            // the outcome instead.
            outcome.error = std::current_exception();
        }
        running_ = false;
        QMetaObject::invokeMethod(
            context_, [done, outcome = std::move(outcome)] { done(outcome); },
            Qt::QueuedConnection);
    });
}
