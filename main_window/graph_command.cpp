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
    RunModel(parameters, Steps, Times, Preys, Predators);
    graph_->drawPlot([&](Canvas& canvas, const PlotGeometry& g) {
        graphDraw(canvas, g, PreyName, PredatorName, Steps, Years, Times, Preys, Predators);
    });
    graph_->describePlot(plotDescription(PreyName, PredatorName, Years, Times, Preys, Predators));
    graph_->showModeless();
}
