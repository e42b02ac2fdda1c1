// SPDX-License-Identifier: GPL-3.0-or-later
// The Graph command: the run of the panel's parameters, plotted in the graph window.

#include "captions.h"
#include "fvl_graph.h"
#include "fvl_main.h"
#include "plot.h"
#include "plot_description.h"
#include "stochastic_commands.h"

void TfFvl::btGraphClick(QObject*) {
    if (!readPanel())
        return;
    const ParameterSet parameters = parameters_;
    graph_->setCaptions(graphTitle(parameters), parameterLine(parameters));
    runModel();
    if (stochastic_->isOn()) {
        // Draws once the stochastic run is computed.
        stochastic_->graph(*graph_, PlotRun{parameters, Steps, Times, Preys, Predators});
        return;
    }
    // The same inputs again: the picture drawn, its scale and its description stay.
    if (graph_->showsRun(parameters, Steps)) {
        graph_->showModeless();
        return;
    }
    graph_->showRun(PlotRun{parameters, Steps, Times, Preys, Predators}, dialogs_);
    const QString phasePlane = phasePlaneDescription(parameters);
    graph_->describePlot(plotDescription(parameters.PreyName, parameters.PredatorName,
                                         parameters.Years, Times, Preys, Predators) +
                         (phasePlane.isEmpty() ? QString() : u' ' + phasePlane));
    graph_->showModeless();
}
