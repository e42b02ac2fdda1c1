// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export_request.h"
#include "model_run.h"
#include "parameter_set.h"

#include <QStringList>

#include <atomic>
#include <optional>
#include <thread>

// The model's run begun on a thread of its own before the tool loads its picture module and
// starts Qt's GUI, which the run does not need: a picture then waits for the run and the GUI
// side by side, not one after the other. The tool takes the run only where, once started, it
// reads the same command line and the same numbers from it; else it runs the model itself, as
// it does where the run failed, to report the failure.
class EarlyRun {
public:
    // Begins the run the request asks for on the parameters, both read from `arguments`.
    EarlyRun(QStringList arguments, ExportRequest request, const ParameterSet& parameters,
             qint32 steps);
    EarlyRun(const EarlyRun&) = delete;
    EarlyRun& operator=(const EarlyRun&) = delete;
    ~EarlyRun() = default; // waits for the run

    // Moves the run into `run`, and a stochastic run that ended early into `stopped`, when the
    // application's command line is the one it was read from and `run` has its parameters
    // and steps, and when it went through: waited for where it is not done. False otherwise;
    // once taken, or refused, it is not given again.
    bool take(ModelRun& run, std::optional<StochasticRun>& stopped);
    // Whether the run has ended, through or not.
    bool ended() const { return ended_; }

private:
    QStringList arguments_;
    ExportRequest request_;
    ModelRun run_;
    std::optional<StochasticRun> stopped_;
    bool done_ = false; // computed without a failure
    bool asked_ = false;
    std::atomic<bool> ended_{false};
    std::jthread thread_; // last: started once the rest is in place
};
