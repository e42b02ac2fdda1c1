// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "integrator.h"
#include "parameter_set.h"
#include "sprite_budget.h"

#include <QString>

// What Start decides before it animates a run, as pure functions of the parameters and the
// run, so that the window, the tests and the fuzzer take the same road. A non-empty message
// is shown in the "Graphics problem" dialog with "!" appended.

// An initial population strictly between 0 and 1 cannot show as a whole sprite: the message,
// or empty when every initial population is 0 or at least 1. Comes before the run is made.
QString initialPopulationsError(const ParameterSet& parameters);

// The sprites of a run: the maxima of the species present at the start (0 for an absent
// one), their share of the budget, and the message when a population of the run would not
// show as at least one sprite (empty when every one does). Throws FloatingPointError where
// the budget's arithmetic fails.
struct SpritePlan {
    double PreyMax = 0;
    double PredatorMax = 0;
    SpriteCounts counts{0, 0};
    QString error;
};
SpritePlan planSprites(const ParameterSet& parameters, const TSimulationValues& Preys,
                       const TSimulationValues& Predators);
