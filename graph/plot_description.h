// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "integrator.h"
#include "parameter_set.h"

#include <QString>

// The plot's text alternative, for a screen reader: the period, and for each species the
// plot names in its legend (an empty name is a species absent from the start) its first
// value, its largest and its smallest, each with the year where it first occurs. Values and
// years are written with one decimal at most, in the user's locale.
QString plotDescription(const QString& PreyName, const QString& PredatorName, qint32 Years,
                        const TSimulationValues& Times, const TSimulationValues& Preys,
                        const TSimulationValues& Predators);

// The sentence the phase plane adds for a run with both species: where its equilibrium lies
// (or that the predators die out and the prey settle at K); empty where it has none.
QString phasePlaneDescription(const ParameterSet& parameters);
