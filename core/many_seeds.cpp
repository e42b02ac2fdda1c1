// SPDX-License-Identifier: GPL-3.0-or-later
#include "many_seeds.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace core {

namespace {

// How often, in events, a run looks whether it is to stop.
constexpr std::int64_t kStopCheckEvents = 1 << 14;

// The q-quantile of sorted values (0 ≤ q ≤ 1), between neighbours where it falls between.
double quantile(const std::vector<double>& sorted, double q) {
    // The values must not be empty, since size() - 1 would wrap around. For five values and q =
    // 0.05, `at` is 0.2, so the result lies a fifth of the way from the first value to the second.
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    // At q = 1 `below` is already the last index; the minimum keeps `above` inside the vector.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

// The samples of the rows, from 0 every `every` samples, and the last.
std::vector<std::int32_t> rowSamples(std::int32_t Steps, std::int32_t every) {
    std::vector<std::int32_t> samples;
    // Steps = 10 and every = 4 give 0, 4, 8, 10. The minimum makes the last stride land on Steps,
    // and k + 1 then ends the loop. `every` must be at least 1, or k would never advance.
    for (std::int32_t k = 0; k <= Steps; k = k == Steps ? k + 1 : std::min(k + every, Steps))
        samples.push_back(k);
    return samples;
}

// What the rows need of one run: its counts at the rows' samples that it reached, and the
// sample at which each species died out (-1: it did not) with its time.
struct RunSummary {
    // A run can be neither failed nor complete, when it ended without a failure but not as
    // Complete; its counts still enter the rows it reached.
    bool failed = false;
    bool complete = false;
    std::vector<double> preys, predators;
    std::int32_t preyDieOut = -1, predatorDieOut = -1;
    double preyDieOutTime = 0, predatorDieOutTime = 0;
};

// A species that starts at 0 or below counts as absent, not as died out, and gives -1. Otherwise
// the first sample equal to 0 is the die-out.
std::int32_t dieOutSample(const Series& values) {
    if (values.empty() || !(values.front() > 0))
        return -1;
    const auto zero = std::find(values.begin(), values.end(), 0.0);
    return zero == values.end() ? -1 : static_cast<std::int32_t>(zero - values.begin());
}

// Gives 0 for a species that did not die out, so callers must test the sample, not the time.
double timeOf(const StochasticRun& run, std::int32_t sample) {
    return sample >= 0 ? run.Times[static_cast<std::size_t>(sample)] : 0;
}

RunSummary summary(const StochasticRun& run, const std::vector<std::int32_t>& samples) {
    RunSummary s;
    s.failed = static_cast<bool>(run.failure);
    s.complete = !run.failure && run.end == StochasticEnd::Complete;
    if (s.failed)
        return s;
    for (const std::int32_t k : samples) {
        // The samples ascend, so the first one beyond the run's end finishes the copy. Index r of
        // the stored counts therefore always belongs to row r.
        if (static_cast<std::size_t>(k) >= run.Preys.size())
            break;
        s.preys.push_back(run.Preys[static_cast<std::size_t>(k)]);
        s.predators.push_back(run.Predators[static_cast<std::size_t>(k)]);
    }
    s.preyDieOut = dieOutSample(run.Preys);
    s.predatorDieOut = dieOutSample(run.Predators);
    s.preyDieOutTime = timeOf(run, s.preyDieOut);
    s.predatorDieOutTime = timeOf(run, s.predatorDieOut);
    return s;
}

} // namespace

// Worker threads claim seed indexes from a shared counter and store one summary each, while the
// calling thread reports progress and can stop them. After the workers have been joined, the
// calling thread alone builds the die-out lists and the rows.
SeedsResult runSeeds(const SeedsRequest& request, unsigned threads,
                     const std::function<bool(int done)>& progress) {
    const int seeds = std::max(request.seeds, 0);
    const std::vector<std::int32_t> samples =
        rowSamples(std::max(request.Steps, 0), std::max(request.samplesPerRow, 1));
    // One slot per seed, filled by index, so the order of the summaries does not depend on which
    // thread finishes first.
    std::vector<std::optional<RunSummary>> runs(static_cast<std::size_t>(seeds));
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable changed;
    int done = 0;
    const auto work = [&] {
        StochasticLimits limits;
        limits.maxEvents = request.maxEvents;
        limits.progressInterval = kStopCheckEvents;
        limits.progress = [&stop](double, std::int64_t) { return !stop; };
        // The atomic increment hands each index to exactly one worker, and the seed is firstSeed
        // plus that index, so the number of threads does not change which seeds are run.
        for (int i = next++; i < seeds && !stop; i = next++) {
            const StochasticRun run =
                runStochastic(request.parameters, request.Steps,
                              request.firstSeed + static_cast<std::uint64_t>(i), limits);
            // A cancelled run is neither stored nor counted; its slot stays empty, which is why a
            // stopped call returns before reading the slots.
            if (run.end == StochasticEnd::Cancelled)
                break;
            RunSummary s = summary(run, samples);
            // The summary is built before the lock is taken, so workers hold the mutex only to
            // store it and raise `done`.
            const std::lock_guard lock(mutex);
            runs[static_cast<std::size_t>(i)] = std::move(s);
            ++done;
            changed.notify_one();
        }
    };
    {
        // Declared before the lock on purpose of order: destruction runs in reverse, so the mutex
        // is released before the jthreads join. The other way round, a worker waiting to store its
        // summary could never finish.
        std::vector<std::jthread> workers;
        // At least one thread, even for threads = 0, and no more than there are seeds. The inner
        // maximum keeps the upper bound from falling below the lower one, which std::clamp
        // requires.
        const unsigned n = std::clamp(threads, 1u, static_cast<unsigned>(std::max(seeds, 1)));
        for (unsigned t = 0; t < n; ++t)
            workers.emplace_back(work);
        // Every wake-up asks, also while no run ends, so that a long run stops soon.
        std::unique_lock lock(mutex);
        while (done < seeds && !stop) {
            changed.wait_for(lock, std::chrono::milliseconds(50));
            if (progress) {
                const int now = done;
                // The callback runs without the mutex, so a slow one does not hold up workers
                // storing results. The lock is taken again before the loop condition reads `done`.
                lock.unlock();
                if (!progress(now))
                    stop = true;
                lock.lock();
            }
        }
    } // the workers end here; a run stopped part-way ends at its next check
    SeedsResult result;
    // A callback that returns false after the last seed has finished also lands here, and the
    // result is then cancelled without rows. Past this point every slot is filled and no worker is
    // left, so the slots are read without a lock.
    if (stop) {
        result.cancelled = true;
        return result;
    }
    result.seeds = seeds;

    // Presence is judged on the start rounded to a whole number: an N0 of 0.4 rounds to 0, and the
    // prey then gets no die-outs.
    const bool preyPresent = std::nearbyint(request.parameters.N0) > 0;
    const bool predatorPresent = std::nearbyint(request.parameters.P0) > 0;
    std::vector<std::int32_t> preyDieOuts, predatorDieOuts; // the samples, of runs not failed
    for (const auto& run : runs) {
        result.failed += run->failed ? 1 : 0;
        result.complete += run->complete ? 1 : 0;
        if (run->failed)
            continue;
        if (preyPresent && run->preyDieOut >= 0) {
            preyDieOuts.push_back(run->preyDieOut);
            result.preyDieOuts.push_back(run->preyDieOutTime);
        }
        if (predatorPresent && run->predatorDieOut >= 0) {
            predatorDieOuts.push_back(run->predatorDieOut);
            result.predatorDieOuts.push_back(run->predatorDieOutTime);
        }
    }
    // The binary search in `share` below needs the die-out samples in ascending order.
    for (auto* sorted : {&preyDieOuts, &predatorDieOuts})
        std::sort(sorted->begin(), sorted->end());
    for (auto* sorted : {&result.preyDieOuts, &result.predatorDieOuts})
        std::sort(sorted->begin(), sorted->end());

    // Runs that ended early without failing stay in this number, the divisor of the extinct shares
    // in every row.
    const int counted = seeds - result.failed;
    std::vector<double> preys, predators;
    for (std::size_t r = 0; r < samples.size(); ++r) {
        const std::int32_t k = samples[r];
        SeedsRow row;
        // With 2400 Steps over 10 years, sample 240 lies at t = 1. The maximum avoids a division
        // by zero when Steps is 0.
        row.t = static_cast<double>(k) * request.parameters.years / std::max(request.Steps, 1);
        preys.clear();
        predators.clear();
        for (const auto& run : runs) {
            // A run that ended before this row drops out of its quantiles, so row.runs can shrink
            // from row to row while `counted` stays the same.
            if (run->failed || r >= run->preys.size())
                continue;
            preys.push_back(run->preys[r]);
            predators.push_back(run->predators[r]);
        }
        row.runs = static_cast<int>(preys.size());
        if (counted > 0) {
            // Died out by sample k: the die-out samples up to k, sorted.
            const auto share = [&](const std::vector<std::int32_t>& dieOuts) {
                // upper_bound also takes in die-outs at k itself: for die-out samples 3, 7, 7, 12
                // with k = 7 and 8 counted runs, the share is 3 / 8 = 0.375.
                const auto upTo = std::upper_bound(dieOuts.begin(), dieOuts.end(), k);
                return static_cast<double>(upTo - dieOuts.begin()) / counted;
            };
            row.preyExtinct = share(preyDieOuts);
            row.predatorExtinct = share(predatorDieOuts);
        }
        // quantile needs at least one value. Each species is sorted on its own, so afterwards
        // equal positions no longer belong to the same run.
        if (row.runs > 0) {
            std::sort(preys.begin(), preys.end());
            std::sort(predators.begin(), predators.end());
            row.preyMedian = quantile(preys, 0.5);
            row.prey5 = quantile(preys, 0.05);
            row.prey95 = quantile(preys, 0.95);
            row.predatorMedian = quantile(predators, 0.5);
            row.predator5 = quantile(predators, 0.05);
            row.predator95 = quantile(predators, 0.95);
        }
        // A row that no run reached is still added, with runs = 0, so the rows match the samples
        // one for one.
        result.rows.push_back(row);
    }
    return result;
}

} // namespace core
