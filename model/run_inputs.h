// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parameter_set.h"

#include <QtGlobal>

// What a run of RunModel is made from: a parameter set and its number of steps. Inputs that
// compare equal give the same run to the last bit, so a run may stand for another: the sets
// are equal and so is every number bit for bit (an initial population of -0 starts its
// series with -0, one of 0 with 0).
struct RunInputs {
    ParameterSet parameters;
    qint32 steps = 0;
};

bool operator==(const RunInputs& a, const RunInputs& b);
