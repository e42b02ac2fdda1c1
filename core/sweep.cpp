// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweep.h"

#include "euler_run.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace core {

// The reference returned points into p: assigning through it changes that set, and it lives no
// longer than p does. Predator0 leaves the switch for the return at the end, so a value outside
// the enumeration lands on P0 too.
double& sweptField(Parameters& p, SweptParameter parameter) {
    switch (parameter) {
    case SweptParameter::PreyGrowthRate:
        return p.a;
    case SweptParameter::PredationRate:
        return p.b;
    case SweptParameter::PredatorDeathRate:
        return p.c;
    case SweptParameter::PredatorGrowthRate:
        return p.d;
    case SweptParameter::PredationEfficiency:
        return p.e;
    case SweptParameter::CarryingCapacity:
        return p.K;
    case SweptParameter::HandlingTime:
        return p.h;
    case SweptParameter::PreyHarvestRate:
        return p.qN;
    case SweptParameter::PredatorHarvestRate:
        return p.qP;
    case SweptParameter::Prey0:
        return p.N0;
    case SweptParameter::Predator0:
        break;
    }
    return p.P0;
}

namespace {

// The fraction is formed first, so that it is exactly 0 for the first point and 1 for the last: 5
// values from 0 to 10 give 0, 2.5, 5, 7.5 and 10. A single value takes the early return, since
// values - 1 would divide by zero.
double valueAt(const SweepRequest& r, int i) {
    if (r.values <= 1)
        return r.from;
    return r.from + (r.to - r.from) * (static_cast<double>(i) / (r.values - 1));
}

// The years between the prey's maxima that rise above the middle of its range, where they
// keep their height: a cycle. Oscillations that die away have none.
std::optional<double> periodOf(const Series& times, const Series& preys, std::size_t first,
                               double low, double high) {
    // Written as a negation so that a NaN in the range also means no period. With a high of 50 the
    // range must be wider than 0.00005 to count as more than rounding.
    if (!(high - low > 1e-6 * high))
        return std::nullopt;
    const double middle = (low + high) / 2;
    std::vector<std::size_t> peaks;
    // Starts true so that the first peak counts even where the kept part begins above the middle.
    bool below = true; // since the last peak, the prey went below the middle
    // Both neighbours of i are read, hence the start at 1 or later and the stop before the last
    // sample.
    for (std::size_t i = std::max<std::size_t>(first, 1); i + 1 < preys.size(); ++i) {
        if (preys[i] < middle)
            below = true;
        // A flat top counts once, at its last sample: 3, 5, 5, 2 peaks at the second 5. Ripples
        // above the middle add no peak until the prey have been below it again.
        if (below && preys[i] > middle && preys[i] >= preys[i - 1] && preys[i] > preys[i + 1]) {
            peaks.push_back(i);
            below = false;
        }
    }
    // Heights are measured from the middle: with the middle at 30 and a first peak of 50, the last
    // must reach 48.
    if (peaks.size() < 2 || preys[peaks.back()] - middle < 0.9 * (preys[peaks.front()] - middle))
        return std::nullopt;
    // Peaks at 12, 22 and 32 years enclose two cycles: 20 / 2 = 10 years.
    return (times[peaks.back()] - times[peaks.front()]) / static_cast<double>(peaks.size() - 1);
}

// Changes only its own copy of the parameters and local series, so several workers can call it at
// once on one shared request.
SweepPoint pointAt(const SweepRequest& r, int i) {
    SweepPoint point;
    point.value = valueAt(r, i);
    Parameters p = r.base;
    sweptField(p, r.parameter) = point.value;
    Series times, preys, predators;
    point.failure = runEuler(p, r.Steps, times, preys, predators);
    std::size_t first = 0;
    // Stops at the last sample at the latest, so a transient longer than the run still leaves that
    // sample for the extremes.
    while (first + 1 < times.size() && times[first] < r.transient)
        ++first;
    const auto [preyLow, preyHigh] = std::minmax_element(preys.begin() + first, preys.end());
    const auto [predLow, predHigh] =
        std::minmax_element(predators.begin() + first, predators.end());
    point.preyLow = *preyLow;
    point.preyHigh = *preyHigh;
    point.predatorLow = *predLow;
    point.predatorHigh = *predHigh;
    point.equilibrium = equilibrium(p);
    point.period = periodOf(times, preys, first, point.preyLow, point.preyHigh);
    return point;
}

} // namespace

// Workers draw indices from a shared counter and store each point in the slot of its index, which
// keeps the order of the values whichever worker finishes first. The calling thread meanwhile
// waits, reports and may set stop.
std::vector<SweepPoint> runSweep(const SweepRequest& request, unsigned threads,
                                 const std::function<bool(int done)>& progress) {
    const int count = std::max(request.values, 1);
    std::vector<std::optional<SweepPoint>> points(static_cast<std::size_t>(count));
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable changed;
    int done = 0;
    const auto work = [&] {
        for (int i = next++; i < count && !stop; i = next++) {
            // Computed before the mutex is taken, so the runs go side by side; the lock covers
            // only the slot and the count.
            SweepPoint point = pointAt(request, i);
            const std::lock_guard lock(mutex);
            points[static_cast<std::size_t>(i)] = std::move(point);
            ++done;
            changed.notify_one();
        }
    };
    {
        // Declared in an inner block so that the threads are joined at its end, before points is
        // read below without the lock.
        std::vector<std::jthread> workers;
        // 0 threads become 1, and 8 threads for 3 values become 3.
        const unsigned n = std::clamp(threads, 1u, static_cast<unsigned>(count));
        for (unsigned t = 0; t < n; ++t)
            workers.emplace_back(work);
        std::unique_lock lock(mutex);
        int reported = 0;
        while (done < count && !stop) {
            changed.wait_for(lock, std::chrono::milliseconds(50));
            if (progress && done != reported) {
                reported = done;
                // The callback runs without the mutex, so a slow one does not hold up workers that
                // have a point to store.
                lock.unlock();
                if (!progress(reported))
                    stop = true;
                lock.lock();
            }
        }
        lock.unlock();
    } // the workers end here, each after the point it is on
    std::vector<SweepPoint> result;
    for (auto& point : points)
        if (point)
            result.push_back(std::move(*point));
    return result;
}

} // namespace core
