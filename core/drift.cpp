// SPDX-License-Identifier: GPL-3.0-or-later
#include "drift.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// 100 · max |euler − accurate| / max accurate over the samples both hold; 0 for a species
// that the accurate solution never has.
double largestDifferencePercent(const Series& euler, const Series& accurate) {
    const std::size_t shared = std::min(euler.size(), accurate.size());
    double largest = 0;
    double difference = 0;
    for (std::size_t i = 0; i < shared; ++i) {
        largest = std::max(largest, accurate[i]);
        difference = std::max(difference, std::abs(euler[i] - accurate[i]));
    }
    return largest > 0 ? 100 * difference / largest : 0;
}

} // namespace

Drift eulerDrift(const Parameters& p, const Series& Preys, const Series& Predators,
                 const Series& AccuratePreys, const Series& AccuratePredators) {
    Drift drift;
    if (hasConservedQuantity(p) && p.N0 > 0 && p.P0 > 0) {
        drift.start = conservedQuantity(p, Preys.front(), Predators.front());
        drift.end = conservedQuantity(p, Preys.back(), Predators.back());
        if (std::isfinite(drift.start) && std::isfinite(drift.end) && drift.start != 0) {
            drift.kind = DriftKind::ConservedQuantity;
            drift.value = (drift.end - drift.start) / std::abs(drift.start);
            return drift;
        }
    }
    drift = Drift{};
    drift.value = std::max(largestDifferencePercent(Preys, AccuratePreys),
                           largestDifferencePercent(Predators, AccuratePredators));
    return drift;
}

} // namespace core
