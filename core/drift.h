// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model.h"
#include "series.h"

// How far the Euler run drifts from the equations it integrates.
namespace core {

enum class DriftKind {
    // The change of the conserved quantity H (model.h) from the first to the last sample of
    // the Euler run, against how far H lay above its value at the equilibrium at the start.
    ConservedQuantity,
    // The largest difference between the Euler run and the accurate solution, in per cent of
    // the accurate value.
    LargestDifference,
};

struct Drift {
    DriftKind kind = DriftKind::LargestDifference;
    double start = 0;       // H at the first sample (ConservedQuantity only)
    double end = 0;         // H at the last sample (ConservedQuantity only)
    double equilibrium = 0; // H at the equilibrium, its least value (ConservedQuantity only)
    // ConservedQuantity: (end − start) / (start − equilibrium), which does not depend on the
    // units the populations are counted in (a change of units adds a constant to H); above 0
    // the Euler orbit has moved outwards, away from the equilibrium.
    // LargestDifference: 100 · the largest |Euler − accurate| / accurate over every sample
    // both runs hold and both species (an accurate value of 0 counts no difference).
    double value = 0;
};

// The drift of an Euler run. With both species present in a model with a conserved quantity,
// H is stated (ConservedQuantity); where H has no finite, non-zero value at both ends of the
// run (a single species, a population that the Euler run set to 0) or the model has none
// (logistic growth, whose orbits converge instead of closing; saturating predation), the
// largest difference to the accurate solution is.
Drift eulerDrift(const Parameters& parameters, const Series& Preys, const Series& Predators,
                 const Series& AccuratePreys, const Series& AccuratePredators);

} // namespace core
