// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model.h"
#include "series.h"

// How far the Euler run drifts from the equations it integrates.
namespace core {

enum class DriftKind {
    // The relative change of the conserved quantity H (model.h) from the first to the last
    // sample of the Euler run.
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

// The drift of an Euler run. With both species present in a model with a conserved quantity,
// H is stated (ConservedQuantity); where H has no finite, non-zero value at both ends of the
// run (a single species, a population that the Euler run set to 0) or the model has none
// (logistic growth, whose orbits converge instead of closing; saturating predation), the
// largest difference to the accurate solution is.
Drift eulerDrift(const Parameters& parameters, const Series& Preys, const Series& Predators,
                 const Series& AccuratePreys, const Series& AccuratePredators);

} // namespace core
