// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "busy_cursor.h"
#include "integrator.h"
#include "plot_run.h"
#include "run_inputs.h"

#include <QObject>

#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <optional>

// Runs of kShortRunSteps and fewer (plot_run.h) take a few hundredths of a second at most, the
// time of a frame or two: they are computed at once, inside the click.

// The Euler runs Start and Graph ask for. A longer run is computed on a thread of its own, so
// that the window goes on answering, with the busy cursor over the program until every run is
// in; the run comes back on the thread of `context` (the user-interface thread) through its
// event queue, the same run to the bit as one computed at once.
class ModelRuns {
public:
    struct Run {
        TSimulationValues Times, Preys, Predators; // the part computed, if RunModel failed
        std::exception_ptr error;                  // what RunModel threw, if it did
        bool taken = false;                        // set by the one that moves the series away
    };
    // Gets the run; everything that waits for one run gets the same.
    using Done = std::function<void(Run&)>;

    explicit ModelRuns(QObject* context);
    // Waits for the runs still computing; their results are dropped.
    ~ModelRuns();
    ModelRuns(const ModelRuns&) = delete;
    ModelRuns& operator=(const ModelRuns&) = delete;

    // The run of the inputs for `done`: computed at once when it is short, else off the
    // thread. Asked again while it is computing, the run is not started twice: `done` waits
    // for it too.
    void compute(const RunInputs& inputs, Done done);
    bool computing() const { return !computing_.empty(); }
    // The runs computing, each however many wait for it.
    std::size_t inFlight() const { return computing_.size(); }

private:
    struct Computation;
    void finish(Computation* computation);

    QObject* context_; // outlives the runs
    std::list<std::unique_ptr<Computation>> computing_;
    std::optional<BusyCursor> busy_;
};
