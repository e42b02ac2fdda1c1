#include "integrator.h"

#include "fp_checks.h"

namespace {

// The model of the designed arguments. The predator's gain is chosen by comparing ε with 0,
// which fails for a NaN.
core::Parameters modelOf(bool logistic, double Prey0, double Predator0, double K, double a,
                         double b, double c, double d, double e, qint32 Years) {
    using namespace core;
    return {
        .formulation = {.growth = logistic ? PreyGrowth::Logistic : PreyGrowth::Exponential,
                        .gain = fp::equal(e, 0) ? PredatorGain::PerPrey : PredatorGain::Efficiency},
        .N0 = Prey0,
        .P0 = Predator0,
        .K = K,
        .a = a,
        .b = b,
        .c = c,
        .d = d,
        .e = e,
        .years = Years};
}

} // namespace

void IntegrateStep(bool LogisticGrowth, double CarryingCapacity, double& N, double& P,
                   double PreyGrowthRate, double PredationRate, double PredatorDeathRate,
                   double PredatorGrowthRate, double PredationEfficiency, double dt) {
    const core::Parameters model =
        modelOf(LogisticGrowth, N, P, CarryingCapacity, PreyGrowthRate, PredationRate,
                PredatorDeathRate, PredatorGrowthRate, PredationEfficiency, 0);
    fp::raiseIf(core::checkedSubstep(model, N, P, dt));
}

void RunModel(bool LogisticGrowth, double Prey0, double Predator0, double CarryingCapacity,
              double PreyGrowthRate, double PredationRate, double PredatorDeathRate,
              double PredatorGrowthRate, double PredationEfficiency, qint32 Steps, qint32 Years,
              TSimulationValues& Times, TSimulationValues& Preys, TSimulationValues& Predators) {
    Times.assign(1, 0.0);
    Preys.assign(1, Prey0);
    Predators.assign(1, Predator0);
    // The run's time step fails before the choice of the predator's gain does.
    const double step = fp::div(static_cast<double>(Years), static_cast<double>(Steps));
    if (Steps < 1)
        return;
    fp::div(step, kSubStepsPerStep);
    const core::Parameters model =
        modelOf(LogisticGrowth, Prey0, Predator0, CarryingCapacity, PreyGrowthRate, PredationRate,
                PredatorDeathRate, PredatorGrowthRate, PredationEfficiency, Years);
    fp::raiseIf(core::runEuler(model, Steps, Times, Preys, Predators));
}

void RunModel(const ParameterSet& p, qint32 Steps, TSimulationValues& Times,
              TSimulationValues& Preys, TSimulationValues& Predators) {
    RunModel(p.LogisticGrowth, p.Prey0, p.Predator0, p.CarryingCapacity, p.PreyGrowthRate,
             p.PredationRate, p.PredatorDeathRate, p.PredatorGrowthRate, p.PredationEfficiency,
             Steps, p.Years, Times, Preys, Predators);
}

double SeriesMax(const TSimulationValues& values) {
    double result = values[0];
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] > result)
            result = values[i];
    return result;
}

double SeriesMin(const TSimulationValues& values) {
    double result = values[0];
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] < result)
            result = values[i];
    return result;
}
