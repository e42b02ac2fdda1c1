// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parameter_set.h"

#include <QString>

// The two caption lines of the graph window.

// "Predator-prey model: lynx and hare." and its single-species forms; the names "prey" and
// "predator" stand as "sample prey" and "sample predator".
QString graphTitle(const ParameterSet& parameters);

// "Lotka-Volterra values:  a=0.55  b=0.026  c=0.84  d=0.028", with Greek symbols and ε for
// the alternate formulae, h, qN and qP while saturating predation and harvesting are on, and
// the carrying capacity while logistic growth is on.
QString parameterLine(const ParameterSet& parameters);

// The parameter line without its opening "Lotka-Volterra values:  ".
QString parameterValues(const ParameterSet& parameters);
