// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model.h"
#include "stochastic_run.h"

#include <cstdint>
#include <functional>
#include <vector>

// Many stochastic runs of one model, from consecutive seeds: over time, the share of runs in
// which each species has died out, the median and the 5–95 % band of both populations, and
// the times at which the species died out.
namespace core {

struct SeedsRequest {
    Parameters parameters;
    std::int32_t Steps = 0;      // the runs' samples, as the Graph command takes them
    std::uint64_t firstSeed = 1; // the seeds firstSeed, firstSeed + 1, …
    int seeds = 0;
    int samplesPerRow = 1; // a row every so many samples (and the last sample)
    std::int64_t maxEvents = kStochasticMaxEvents;
};

struct SeedsRow {
    double t = 0;
    int runs = 0;                                // the runs that reached this time
    double preyExtinct = 0, predatorExtinct = 0; // shares of the runs, 0 to 1
    double preyMedian = 0, prey5 = 0, prey95 = 0;
    double predatorMedian = 0, predator5 = 0, predator95 = 0;
};

struct SeedsResult {
    std::vector<SeedsRow> rows;
    int seeds = 0;    // the runs asked for
    int complete = 0; // runs that reached the end
    int failed = 0;   // runs with a rate that is not a finite number
    // The times of the first sample at which each species, present at the start, had no
    // animal left, one for each run in which it died out, in increasing order.
    std::vector<double> preyDieOuts, predatorDieOuts;
    bool cancelled = false; // the progress callback stopped the runs; nothing else is set
};

// The runs on `threads` threads (at least 1), the result the same whatever the number. A
// species present at the start that a run counts 0 of has died out: it never comes back, so a
// run that stops early (the event bound) still counts for the shares at every later time,
// died out or not as it stopped; the median and the band take the runs that reached the time.
// The shares are of the runs that did not fail. progress is called on the calling thread with
// the number of runs done, as runs end and at least every 50 ms; when it returns false the runs
// stop (a run part-way within a few thousand events), no thread runs on, and the result is
// only `cancelled`.
SeedsResult runSeeds(const SeedsRequest& request, unsigned threads,
                     const std::function<bool(int done)>& progress = {});

} // namespace core
