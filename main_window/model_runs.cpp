// SPDX-License-Identifier: GPL-3.0-or-later
#include "model_runs.h"

#include <QMetaObject>

#include <thread>
#include <utility>
#include <vector>

// Computes model runs and hands each to the callbacks waiting for it. compute() adds the callback
// to an equal run under way, computes a short run in place, or starts a thread. The thread fills
// in the run and queues finish() on the context's event loop, where the thread is joined, the
// computation taken off the list and the waiters called. The thread never touches computing_,
// busy_ or the waiting callbacks, so they need no lock.
struct ModelRuns::Computation {
    RunInputs inputs;
    std::vector<Done> waiting;
    Run run; // written by the thread until it ends
    std::thread thread;
};

namespace {

void runInto(const RunInputs& inputs, ModelRuns::Run& run) {
    // An exception leaving a std::thread's function would end the program, so it is carried to the
    // waiters in the run.
    try {
        RunModel(inputs.parameters, inputs.steps, run.Times, run.Preys, run.Predators);
    } catch (...) {
        run.error = std::current_exception();
    }
}

} // namespace

ModelRuns::ModelRuns(QObject* context) : context_(context) {}

ModelRuns::~ModelRuns() {
    for (const auto& computation : computing_)
        if (computation->thread.joinable())
            computation->thread.join();
}

void ModelRuns::compute(const RunInputs& inputs, Done done) {
    for (const auto& computation : computing_)
        if (computation->inputs == inputs) {
            computation->waiting.push_back(std::move(done));
            return;
        }
    if (inputs.steps <= kShortRunSteps) {
        const BusyCursor busy;
        Run run;
        runInto(inputs, run);
        done(run);
        return;
    }
    auto& computation =
        *computing_.emplace_back(new Computation{inputs, {std::move(done)}, {}, {}});
    if (!busy_)
        busy_.emplace();
    computation.thread = std::thread([this, c = &computation] {
        runInto(c->inputs, c->run);
        QMetaObject::invokeMethod(
            context_, [this, c] { finish(c); }, Qt::QueuedConnection);
    });
}

void ModelRuns::finish(Computation* computation) {
    computation->thread.join();
    std::unique_ptr<Computation> done;
    for (auto it = computing_.begin(); it != computing_.end(); ++it)
        if (it->get() == computation) {
            // Taken off the list before the waiters are called, so that one of them may call
            // compute() again.
            done = std::move(*it);
            computing_.erase(it);
            break;
        }
    if (computing_.empty())
        busy_.reset();
    for (Done& waiter : done->waiting)
        waiter(done->run);
}
