// SPDX-License-Identifier: GPL-3.0-or-later
// The Graph command: the run of the panel's parameters, plotted in the graph window.

#include "captions.h"
#include "fvl_graph.h"
#include "fvl_main.h"
#include "plot.h"
#include "plot_description.h"
#include "side_by_side.h"
#include "stochastic_commands.h"

#include <future>

void TfFvl::btGraphClick(QObject*) {
    if (!readPanel())
        return;
    const ParameterSet parameters = parameters_;
    const qint32 steps = Steps;
    graph_->setCaptions(graphTitle(parameters), parameterLine(parameters));
    runModel([this, parameters, steps] { graphRun(parameters, steps); });
}

void TfFvl::graphRun(const ParameterSet& parameters, qint32 steps) {
    // Another Graph may have written the captions while this run was computing.
    graph_->setCaptions(graphTitle(parameters), parameterLine(parameters));
    if (stochastic_->isOn()) {
        // Draws once the stochastic run is computed.
        stochastic_->graph(*graph_.get(), series_);
        return;
    }
    // The same inputs again: the picture drawn, its scale and its description stay.
    if (graph_->showsRun(parameters, steps)) {
        graph_->showModeless();
        return;
    }
    // A long run's description is written on another thread while the window draws the run.
    const SharedRun run = series_;
    std::future<QString> description = std::async(
        run->Preys.size() >= kSideBySideSamples ? std::launch::async : std::launch::deferred,
        [&parameters, &run] {
            return plotDescription(parameters.PreyName, parameters.PredatorName, parameters.Years,
                                   run->Times, run->Preys, run->Predators);
        });
    graph_->showRun(series_, dialogs_);
    const QString phasePlane = phasePlaneDescription(parameters);
    graph_->describePlot(description.get() +
                         (phasePlane.isEmpty() ? QString() : u' ' + phasePlane));
    graph_->showModeless();
}
