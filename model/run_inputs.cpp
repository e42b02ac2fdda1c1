// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_inputs.h"

#include <bit>
#include <cstdint>

bool operator==(const RunInputs& a, const RunInputs& b) {
    const ParameterSet& p = a.parameters;
    const ParameterSet& q = b.parameters;
    // Compares the 64 bits of two doubles. The operator == takes 0 and -0 as equal, while their
    // sign bits differ.
    const auto same = [](double x, double y) {
        return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
    };
    // The set's own == also covers what is not among the eight numbers listed here. A new number
    // in ParameterSet needs its own line to be compared by bits.
    return a.steps == b.steps && p == q && same(p.Prey0, q.Prey0) &&
           same(p.Predator0, q.Predator0) && same(p.CarryingCapacity, q.CarryingCapacity) &&
           same(p.PreyGrowthRate, q.PreyGrowthRate) && same(p.PredationRate, q.PredationRate) &&
           same(p.PredatorDeathRate, q.PredatorDeathRate) &&
           same(p.PredatorGrowthRate, q.PredatorGrowthRate) &&
           same(p.PredationEfficiency, q.PredationEfficiency);
}
