// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "integrator.h"
#include "parameter_set.h"

// How far the Euler run drifts from the equations it integrates.

// The quantity the classical equations keep constant along every orbit,
// H = g·N − c·ln N + b·P − a·ln P, where g is d, or ε·b with the alternate formulae (selected
// by PredationEfficiency ≠ 0, as in the Euler run). Not finite where N or P is 0.
double conservedQuantity(const ParameterSet& parameters, double N, double P);

enum class DriftKind {
    // The relative change of H from the first to the last sample of the Euler run.
    ConservedQuantity,
    // The largest difference between the Euler run and the accurate solution, in per cent.
    LargestDifference,
};

struct Drift {
    DriftKind kind = DriftKind::LargestDifference;
    double start = 0; // H at the first sample (ConservedQuantity only)
    double end = 0;   // H at the last sample (ConservedQuantity only)
    // ConservedQuantity: (end − start) / |start|.
    // LargestDifference: for each species, 100 · the largest |Euler − accurate| divided by
    // the largest accurate value, both over the samples the two runs share; the larger of
    // the two species' figures (a species that is absent counts 0).
    double value = 0;
};

// The drift of an Euler run. With both species present and logistic growth off, H is stated
// (ConservedQuantity); where H has no finite, non-zero value at both ends of the run (a
// single species, a population that the Euler run set to 0, logistic growth, whose orbits
// converge instead of closing), the largest difference to the accurate solution is.
Drift eulerDrift(const ParameterSet& parameters, const TSimulationValues& Preys,
                 const TSimulationValues& Predators, const TSimulationValues& AccuratePreys,
                 const TSimulationValues& AccuratePredators);
