// SPDX-License-Identifier: GPL-3.0-or-later
#include "drift.h"

#include "equilibrium.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// 100 · max |euler − accurate| / accurate over the samples both hold where the accurate value
// is above 0.
double largestDifferencePercent(const Series& euler, const Series& accurate) {
    // A run that stopped early holds fewer samples, so only the indexes present in both series are
    // read; with either one empty the result is 0.
    const std::size_t shared = std::min(euler.size(), accurate.size());
    double largest = 0;
    for (std::size_t i = 0; i < shared; ++i)
        if (accurate[i] > 0)
            largest = std::max(largest, std::abs(euler[i] - accurate[i]) / accurate[i]);
    return 100 * largest;
}

} // namespace

Drift eulerDrift(const Parameters& p, const Series& Preys, const Series& Predators,
                 const Series& AccuratePreys, const Series& AccuratePredators) {
    Drift drift;
    const auto point = equilibrium(p);
    // The guards run first, because `point` is dereferenced and the series' first and last samples
    // are read inside; both series must therefore hold at least one sample.
    if (hasConservedQuantity(p) && p.N0 > 0 && p.P0 > 0 && point &&
        point->kind == Equilibrium::Kind::Coexistence) {
        drift.start = conservedQuantity(p, Preys.front(), Predators.front());
        drift.end = conservedQuantity(p, Preys.back(), Predators.back());
        drift.equilibrium = conservedQuantity(p, point->N, point->P);
        // This is the divisor below. A run that starts exactly at the equilibrium gives 0 here and
        // is measured by the largest difference instead.
        const double above = drift.start - drift.equilibrium;
        if (std::isfinite(drift.start) && std::isfinite(drift.end) && std::isfinite(above) &&
            above > 0) {
            drift.kind = DriftKind::ConservedQuantity;
            // With H going from 3 to 3.5 and 1 at the equilibrium, the value is 0.5 / 2 = 0.25.
            drift.value = (drift.end - drift.start) / above;
            return drift;
        }
    }
    // Clears the H values that a rejected attempt above may have left behind, and restores the
    // default kind, LargestDifference.
    drift = Drift{};
    drift.value = std::max(largestDifferencePercent(Preys, AccuratePreys),
                           largestDifferencePercent(Predators, AccuratePredators));
    return drift;
}

} // namespace core
