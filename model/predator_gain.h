// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parameter_set.h"

// The predator's gain per prey eaten: ε·b with the alternate formulae, else d. As in the
// Euler run, the alternate formulae are selected by PredationEfficiency ≠ 0.
inline double predatorGain(const ParameterSet& p) {
    return p.PredationEfficiency != 0 ? p.PredationEfficiency * p.PredationRate
                                      : p.PredatorGrowthRate;
}
