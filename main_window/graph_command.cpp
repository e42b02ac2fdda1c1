// SPDX-License-Identifier: GPL-3.0-or-later
// The Graph command: the run of the panel's parameters, plotted in the graph window.

#include "captions.h"
#include "fvl_graph.h"
#include "fvl_main.h"
#include "plot.h"
#include "plot_description.h"

void TfFvl::btGraphClick(QObject*) {
    QString error;
    ReadParameters(*panel_, PreyName, PredatorName, Prey0, Predator0, CarryingCapacity,
                   PreyGrowthRate, PredationRate, PredatorDeathRate, PredatorGrowthRate,
                   PredationEfficiency, Years, error);
    Steps = stepsForYears(Years);
    if (!error.isEmpty())
        return;
    const ParameterSet parameters = parameterSet();
    graph_->setCaptions(graphTitle(parameters), parameterLine(parameters));
    runModel(parameters);
    if (mSettingsStochastic->isChecked()) {
        graphStochasticRun(parameters); // draws once the stochastic run is computed
        return;
    }
    graph_->showRun(PlotRun{parameters, Steps, Times, Preys, Predators}, dialogs_);
    const QString phasePlane = phasePlaneDescription(parameters);
    graph_->describePlot(plotDescription(PreyName, PredatorName, Years, Times, Preys, Predators) +
                         (phasePlane.isEmpty() ? QString() : u' ' + phasePlane));
    graph_->showModeless();
}
