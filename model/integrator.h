// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/euler_run.h"
#include "core/series.h"
#include "parameter_set.h"

#include <QtGlobal>

// One series of a run: a value per sample, sample 0 being the initial state.
using TSimulationValues = core::Series;

using core::kSubStepsPerStep;

// One explicit Euler sub-step of length dt, each operation one rounded double operation in
// the order of the formulas. The predator gains ε·b per prey eaten when PredationEfficiency
// is not 0, else d. Throws FloatingPointError named by the first failing operation; N and P
// are then unchanged.
void IntegrateStep(bool LogisticGrowth, double CarryingCapacity, double& N, double& P,
                   double PreyGrowthRate, double PredationRate, double PredatorDeathRate,
                   double PredatorGrowthRate, double PredationEfficiency, double dt);

// Integrates a whole run into Steps + 1 samples per series (Years / Steps years apart,
// 100 sub-steps each). On a FloatingPointError in step k every series holds k samples.
void RunModel(bool LogisticGrowth, double Prey0, double Predator0, double CarryingCapacity,
              double PreyGrowthRate, double PredationRate, double PredatorDeathRate,
              double PredatorGrowthRate, double PredationEfficiency, qint32 Steps, qint32 Years,
              TSimulationValues& Times, TSimulationValues& Preys, TSimulationValues& Predators);

// RunModel on a parameter set, with all its settings.
void RunModel(const ParameterSet& Parameters, qint32 Steps, TSimulationValues& Times,
              TSimulationValues& Preys, TSimulationValues& Predators);

// The largest and the smallest sample of a series that holds at least one.
double SeriesMax(const TSimulationValues& values);
double SeriesMin(const TSimulationValues& values);
