// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model.h"
#include "stochastic_run.h"

#include <cstdint>
#include <vector>

// Many stochastic runs of one model, from consecutive seeds: over time, the share of runs in
// which each species has died out, and the median and the 5–95 % band of both populations.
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
    double preyExtinct = 0, predatorExtinct = 0; // shares of those runs, 0 to 1
    double preyMedian = 0, prey5 = 0, prey95 = 0;
    double predatorMedian = 0, predator5 = 0, predator95 = 0;
};

struct SeedsResult {
    std::vector<SeedsRow> rows;
    int complete = 0; // runs that reached the end
    int failed = 0;   // runs with a rate that is not a finite number
};

// The runs on `threads` threads (at least 1), the result the same whatever the number. A
// species present at the start that a run counts 0 of has died out (it never comes back); a
// run that stops early (the event bound) counts at the times it reached.
SeedsResult runSeeds(const SeedsRequest& request, unsigned threads);

} // namespace core
