// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parameter_set.h"

// The hare and lynx sample as a parameter set, and the two model settings applied to a set.

inline const ParameterSet kSampleSet{.PreyName = "hare",
                                     .PredatorName = "lynx",
                                     .Prey0 = 35,
                                     .Predator0 = 5,
                                     .PreyGrowthRate = 0.55,
                                     .PredationRate = 0.026,
                                     .PredatorDeathRate = 0.84,
                                     .PredatorGrowthRate = 0.028,
                                     .Years = 20};

inline ParameterSet withLogisticGrowth(ParameterSet p, double K) {
    p.LogisticGrowth = true;
    p.CarryingCapacity = K;
    return p;
}

inline ParameterSet withSaturatingPredation(ParameterSet p, double h) {
    p.SaturatingPredation = true;
    p.HandlingTime = h;
    return p;
}

inline ParameterSet withHarvesting(ParameterSet p, double preyRate, double predatorRate) {
    p.Harvesting = true;
    p.PreyHarvestRate = preyRate;
    p.PredatorHarvestRate = predatorRate;
    return p;
}

// The alternate formulae with the efficiency that gives the same predator gain, ε = d / b.
inline ParameterSet withAlternateFormulae(ParameterSet p) {
    p.AlternateFormulae = true;
    p.PredationEfficiency = p.PredatorGrowthRate / p.PredationRate;
    p.PredatorGrowthRate = 0;
    return p;
}
