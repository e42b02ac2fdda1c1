// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/fit.h"
#include "fvl_graph.h"
#include "plot_run.h"

#include <QElapsedTimer>

#include <atomic>
#include <thread>
#include <vector>

// A fit of the graph window running on a thread of its own.
struct TfFvlG::FitJob {
    std::atomic<bool> cancelled{false};
    std::atomic<int> done{0};
    core::FitRequest request;
    std::vector<core::SweptParameter> free;
    PlotRun run; // the run fitted
    QElapsedTimer clock;
    std::thread thread;
};
