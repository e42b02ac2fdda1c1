// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_ahead.h"

#include "integrator.h"
#include "parameters.h"

#include <algorithm>
#include <exception>

namespace {

// Runs made and not taken are kept no longer than this many.
constexpr std::size_t kKept = 12;

} // namespace

// The threads may start at once because workers_ is the last member declared: the mutex,
// conditions and queue exist by then.
RunAhead::RunAhead(unsigned workers) {
    for (unsigned i = 0; i < workers; ++i)
        workers_.emplace_back([this] { work(); });
}

RunAhead::~RunAhead() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, so a worker about to sleep cannot miss it. A run already begun is
        // finished before its thread can be joined.
        stopping_ = true;
    }
    waiting_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

// Holds the lock except while the model runs. The shared pointer keeps the entry alive even when
// take has erased it from the queue meanwhile.
void RunAhead::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        std::shared_ptr<Entry> entry;
        waiting_.wait(lock, [&] {
            if (stopping_)
                return true;
            const auto next = std::find_if(entries_.begin(), entries_.end(),
                                           [](const auto& e) { return !e->started; });
            if (next != entries_.end())
                entry = *next;
            return entry != nullptr;
        });
        // Must come before entry is used: on stopping, the wait ends with entry still null.
        if (stopping_)
            return;
        // Marked before unlocking, so no other worker picks this entry and guess does not drop it.
        entry->started = true;
        const ParameterSet parameters = entry->parameters;
        lock.unlock();
        PlotRun run{parameters, stepsForYears(parameters.Years), {}, {}, {}};
        bool failed = false;
        try {
            RunModel(parameters, run.Steps, run.Times, run.Preys, run.Predators);
        } catch (const std::exception&) {
            // A failed run is still marked done below, or a take waiting for it would never wake.
            failed = true;
        }
        lock.lock();
        entry->run = std::move(run);
        entry->failed = failed;
        entry->done = true;
        finished_.notify_all();
    }
}

std::optional<PlotRun> RunAhead::take(const ParameterSet& parameters) {
    std::unique_lock lock(mutex_);
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const auto& e) { return e->parameters == parameters; });
    if (found == entries_.end())
        return std::nullopt;
    const std::shared_ptr<Entry> entry = *found;
    entries_.erase(found);
    // A guess not yet begun is only removed: the caller gets nothing at once instead of waiting
    // behind other runs.
    if (!entry->started)
        return std::nullopt;
    finished_.wait(lock, [&] { return entry->done; });
    if (entry->failed)
        return std::nullopt;
    return std::move(entry->run);
}

bool RunAhead::made(const ParameterSet& parameters) {
    const std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->done && e->parameters == parameters; });
}

void RunAhead::guess(const std::vector<ParameterSet>& sets) {
    {
        const std::lock_guard lock(mutex_);
        // Sets still wanted are added again below, in their new order.
        std::erase_if(entries_, [](const auto& e) { return !e->started; });
        for (const ParameterSet& set : sets) {
            const bool known = std::any_of(entries_.begin(), entries_.end(),
                                           [&](const auto& e) { return e->parameters == set; });
            if (known)
                continue;
            auto entry = std::make_shared<Entry>();
            entry->parameters = set;
            entries_.push_back(std::move(entry));
        }
        // The oldest runs made go first; one being made stays until it is done.
        while (entries_.size() > kKept) {
            // Entries stand in the order they were added, so this finds the oldest finished one.
            // With 14 entries and one finished, 13 remain and the loop ends.
            const auto old = std::find_if(entries_.begin(), entries_.end(),
                                          [](const auto& e) { return e->done; });
            if (old == entries_.end())
                break;
            entries_.erase(old);
        }
    }
    waiting_.notify_all();
}
