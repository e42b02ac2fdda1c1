// SPDX-License-Identifier: GPL-3.0-or-later
#include "model_run.h"

#include "integrator.h"
#include "numbers.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace {

// The sweep the request asks for, over the panel's model; its values read as the panel's edits.
std::vector<core::SweepPoint> runSweep(const SweepOption& option, const ParameterSet& parameters,
                                       qint32 steps) {
    // With no transient given, half the period is left out: 50 years give 25.0.
    core::SweepRequest sweep{.base = modelParameters(parameters),
                             .parameter = option.parameter,
                             .from = textToFloat(option.from),
                             .to = textToFloat(option.to),
                             .values = option.values,
                             .Steps = steps,
                             .transient = option.transient ? textToFloat(*option.transient)
                                                           : parameters.Years / 2.0};
    // hardware_concurrency() may return 0 when the count is unknown; the sweep still gets one
    // thread.
    return core::runSweep(sweep, std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace

// Takes the first kind of run that applies: sweep, seeds, one stochastic run, else the Euler run.
// The parameters and Steps of `run` must be set before the call, as runModel does. `stopped` is
// filled only by a single stochastic run that ends early.
void computeRun(const ExportRequest& request, ModelRun& run,
                std::optional<StochasticRun>& stopped) {
    if (request.sweep) {
        run.sweep = runSweep(*request.sweep, run.parameters, run.Steps);
        return;
    }
    // The seeds view draws the runs over the deterministic one.
    if (request.seeds && request.view == PlotView::Seeds)
        RunModel(run.parameters, run.Steps, run.Times, run.Preys, run.Predators);
    if (request.seeds) {
        // The seed is dereferenced unchecked, so a request with seeds must carry a stochastic seed
        // too. `every` becomes the row spacing here: 240 gives one row a year.
        run.seeds = core::runSeeds({.parameters = modelParameters(run.parameters),
                                    .Steps = run.Steps,
                                    .firstSeed = *request.stochasticSeed,
                                    .seeds = *request.seeds,
                                    .samplesPerRow = static_cast<int>(request.every)},
                                   std::max(1u, std::thread::hardware_concurrency()));
        return;
    }
    if (request.stochasticSeed) {
        StochasticRun stochastic =
            runStochastic(run.parameters, run.Steps, *request.stochasticSeed);
        // An incomplete run goes whole to the caller, which makes its message from it; the series
        // in `run` stay untouched.
        if (stochastic.end != StochasticEnd::Complete) {
            stopped = std::move(stochastic);
            return;
        }
        run.Times = std::move(stochastic.Times);
        run.Preys = std::move(stochastic.Preys);
        run.Predators = std::move(stochastic.Predators);
    } else {
        RunModel(run.parameters, run.Steps, run.Times, run.Preys, run.Predators);
    }
    // Reached after a stochastic or an Euler run, never after a sweep or seeds. The same Steps let
    // runModel look up in run.Times where a reference ended early.
    if (request.reference)
        run.reference = referenceSolution(run.parameters, run.Steps);
}
