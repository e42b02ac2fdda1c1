// SPDX-License-Identifier: GPL-3.0-or-later
#include "integrator.h"

#include "fp_checks.h"

namespace {

// The model of a parameter set as a run takes it: the predator's gain is chosen by comparing
// ε with 0, which fails for a NaN.
core::Parameters runModelOf(const ParameterSet& set) {
    // The gain is set after the conversion, so this choice holds whatever gain modelParameters
    // left in the model.
    core::Parameters model = modelParameters(set);
    model.formulation.gain = fp::equal(set.PredationEfficiency, 0) ? core::PredatorGain::PerPrey
                                                                   : core::PredatorGain::Efficiency;
    return model;
}

// Lets the overloads with flat arguments share the path of a whole ParameterSet; a field not named
// here keeps the default of its declaration.
ParameterSet setOf(bool LogisticGrowth, double Prey0, double Predator0, double CarryingCapacity,
                   double PreyGrowthRate, double PredationRate, double PredatorDeathRate,
                   double PredatorGrowthRate, double PredationEfficiency, qint32 Years) {
    return {.Prey0 = Prey0,
            .Predator0 = Predator0,
            .CarryingCapacity = CarryingCapacity,
            .PreyGrowthRate = PreyGrowthRate,
            .PredationRate = PredationRate,
            .PredatorDeathRate = PredatorDeathRate,
            .PredatorGrowthRate = PredatorGrowthRate,
            .PredationEfficiency = PredationEfficiency,
            .Years = Years,
            .LogisticGrowth = LogisticGrowth};
}

} // namespace

void IntegrateStep(bool LogisticGrowth, double CarryingCapacity, double& N, double& P,
                   double PreyGrowthRate, double PredationRate, double PredatorDeathRate,
                   double PredatorGrowthRate, double PredationEfficiency, double dt) {
    // Years is 0 because a single sub-step takes its length from dt. N and P also go to the
    // sub-step by reference, since it updates them in place.
    const core::Parameters model =
        runModelOf(setOf(LogisticGrowth, N, P, CarryingCapacity, PreyGrowthRate, PredationRate,
                         PredatorDeathRate, PredatorGrowthRate, PredationEfficiency, 0));
    fp::raiseIf(core::checkedSubstep(model, N, P, dt));
}

void RunModel(bool LogisticGrowth, double Prey0, double Predator0, double CarryingCapacity,
              double PreyGrowthRate, double PredationRate, double PredatorDeathRate,
              double PredatorGrowthRate, double PredationEfficiency, qint32 Steps, qint32 Years,
              TSimulationValues& Times, TSimulationValues& Preys, TSimulationValues& Predators) {
    RunModel(setOf(LogisticGrowth, Prey0, Predator0, CarryingCapacity, PreyGrowthRate,
                   PredationRate, PredatorDeathRate, PredatorGrowthRate, PredationEfficiency,
                   Years),
             Steps, Times, Preys, Predators);
}

void RunModel(const ParameterSet& p, qint32 Steps, TSimulationValues& Times,
              TSimulationValues& Preys, TSimulationValues& Predators) {
    // Sample 0 is stored before the checked arithmetic, so an error in the first step leaves one
    // sample in each series and nothing of an earlier run.
    Times.assign(1, 0.0);
    Preys.assign(1, p.Prey0);
    Predators.assign(1, p.Predator0);
    // The run's time step fails before the choice of the predator's gain does.
    const double step = fp::div(static_cast<double>(p.Years), static_cast<double>(Steps));
    if (Steps < 1)
        return;
    // The quotient is dropped: the division is made for its check alone, before runModelOf
    // compares the gain. Ten years in 100 steps give a step of 0.1 and sub-steps of 0.001.
    fp::div(step, kSubStepsPerStep);
    fp::raiseIf(core::runEuler(runModelOf(p), Steps, Times, Preys, Predators));
}

double SeriesMax(const TSimulationValues& values) {
    // The first sample is read without a look at the size, so the series must not be empty. A
    // later NaN fails the comparison and is passed over, while a NaN in sample 0 stays the result.
    double result = values[0];
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] > result)
            result = values[i];
    return result;
}

double SeriesMin(const TSimulationValues& values) {
    // Starting from a sample rather than from 0 gives a series that stays positive its own
    // minimum: 3 for 3, 7, 5.
    double result = values[0];
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] < result)
            result = values[i];
    return result;
}
