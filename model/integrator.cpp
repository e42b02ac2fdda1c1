// SPDX-License-Identifier: GPL-3.0-or-later
#include "integrator.h"

#include "checked_substep.h"
#include "fp_checks.h"
#include "substep.h"

namespace {

template <bool Logistic, bool Efficiency>
void Integrate(double K, double a, double b, double c, double d, double e, qint32 steps,
               double step, double dt, TSimulationValues& times, TSimulationValues& preys,
               TSimulationValues& predators) {
    double N = preys[0];
    double P = predators[0];
    for (qint32 k = 1; k <= steps; ++k) {
        const double t = static_cast<double>(k) * step;
        const double startN = N;
        const double startP = P;
        bool finite = true;
        for (int j = 0; j < kSubStepsPerStep; ++j)
            finite &= plainSubstep<Logistic, Efficiency>(K, N, P, a, b, c, d, e, dt);
        if (!(finite && std::isfinite(N) && std::isfinite(P))) {
            // Something left the finite range: replay the step exactly, with every
            // operation checked, so that the first failing one names the error.
            N = startN;
            P = startP;
            for (int j = 0; j < kSubStepsPerStep; ++j)
                checkedSubstep(Logistic, Efficiency, K, N, P, a, b, c, d, e, dt);
        }
        times.push_back(t);
        preys.push_back(N);
        predators.push_back(P);
    }
}

} // namespace

void IntegrateStep(bool LogisticGrowth, double CarryingCapacity, double& N, double& P,
                   double PreyGrowthRate, double PredationRate, double PredatorDeathRate,
                   double PredatorGrowthRate, double PredationEfficiency, double dt) {
    checkedSubstep(LogisticGrowth, !fp::equal(PredationEfficiency, 0), CarryingCapacity, N, P,
                   PreyGrowthRate, PredationRate, PredatorDeathRate, PredatorGrowthRate,
                   PredationEfficiency, dt);
}

void RunModel(bool LogisticGrowth, double Prey0, double Predator0, double CarryingCapacity,
              double PreyGrowthRate, double PredationRate, double PredatorDeathRate,
              double PredatorGrowthRate, double PredationEfficiency, qint32 Steps, qint32 Years,
              TSimulationValues& Times, TSimulationValues& Preys, TSimulationValues& Predators) {
    Times.assign(1, 0.0);
    Preys.assign(1, Prey0);
    Predators.assign(1, Predator0);
    const double step = fp::div(static_cast<double>(Years), static_cast<double>(Steps));
    if (Steps < 1)
        return;
    const double dt = fp::div(step, kSubStepsPerStep);
    const auto samples = static_cast<std::size_t>(Steps) + 1;
    Times.reserve(samples);
    Preys.reserve(samples);
    Predators.reserve(samples);

    const bool efficiency = !fp::equal(PredationEfficiency, 0);
    auto run = LogisticGrowth ? (efficiency ? &Integrate<true, true> : &Integrate<true, false>)
                              : (efficiency ? &Integrate<false, true> : &Integrate<false, false>);
    run(CarryingCapacity, PreyGrowthRate, PredationRate, PredatorDeathRate, PredatorGrowthRate,
        PredationEfficiency, Steps, step, dt, Times, Preys, Predators);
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
