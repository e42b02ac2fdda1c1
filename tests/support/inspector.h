// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fvl_main.h"

// Read and write access to the private state of the main window, for tests.
struct TfFvlInspector {
    TfFvl& w;

#define FVL_FIELD(name)                                                                            \
    auto& name() {                                                                                 \
        return w.name;                                                                             \
    }
    FVL_FIELD(PreyImageCount)
    FVL_FIELD(PredatorImageCount)
    FVL_FIELD(PreyShown)
    FVL_FIELD(PredatorShown)
    FVL_FIELD(Years)
    FVL_FIELD(Steps)
    FVL_FIELD(TimeInterval)
    FVL_FIELD(StepIndex)
    FVL_FIELD(Predator0)
    FVL_FIELD(Prey0)
    FVL_FIELD(CarryingCapacity)
    FVL_FIELD(PreyGrowthRate)
    FVL_FIELD(PredationRate)
    FVL_FIELD(PredatorDeathRate)
    FVL_FIELD(PredatorGrowthRate)
    FVL_FIELD(PredationEfficiency)
    FVL_FIELD(PredatorMax)
    FVL_FIELD(PreyMax)
    FVL_FIELD(PreyLast)
    FVL_FIELD(PredatorLast)
    FVL_FIELD(PredatorName)
    FVL_FIELD(PreyName)
    FVL_FIELD(Times)
    FVL_FIELD(Predators)
    FVL_FIELD(Preys)
    FVL_FIELD(PreyImages)
    FVL_FIELD(PredatorImages)
    FVL_FIELD(Run)
    FVL_FIELD(StochasticSeed)
    FVL_FIELD(StochasticMaxEvents)
    FVL_FIELD(laStochastic)
#undef FVL_FIELD
    ParameterSet parameterSet() const {
        return w.parameterSet();
    }
};
