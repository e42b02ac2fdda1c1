// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "equilibrium.h"
#include "float_checks.h"
#include "model.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// A parameter sweep: the Euler run of the model at evenly spaced values of one parameter,
// and for each what the kept part of the run (after a transient) reaches: the lowest and
// highest value of each species (one value where the run settles, two where it cycles),
// the equilibrium with its stability, and the period of a cycle. A bifurcation diagram.
namespace core {

enum class SweptParameter {
    PreyGrowthRate,      // a
    PredationRate,       // b
    PredatorDeathRate,   // c
    PredatorGrowthRate,  // d
    PredationEfficiency, // ε
    CarryingCapacity,    // K
    HandlingTime,        // h
    PreyHarvestRate,     // q_N
    PredatorHarvestRate, // q_P
    Prey0,               // N0
    Predator0,           // P0
};

// The field of the parameters that the swept parameter is.
double& sweptField(Parameters& parameters, SweptParameter parameter);

struct SweepRequest {
    Parameters base;          // every other number, and the formulation
    SweptParameter parameter; // the one that varies
    double from = 0;          // its first value
    double to = 0;            // its last value
    int values = 0;           // how many values, from to to evenly (at least 1)
    std::int32_t Steps = 0;   // the run's samples, as the Graph command takes them
    double transient = 0;     // years at the start of each run that the extremes leave out
};

struct SweepPoint {
    double value = 0;
    // Where the Euler run failed: its error; the extremes are those of what was computed.
    FloatFailure failure;
    double preyLow = 0, preyHigh = 0, predatorLow = 0, predatorHigh = 0;
    std::optional<Equilibrium> equilibrium;
    // The years between the first and the last maximum of the prey in the kept part, by the
    // maxima between them, where the maxima keep their height (a cycle); none where the prey
    // settle, their oscillations die away, or they peak fewer than twice.
    std::optional<double> period;
};

// The sweep, on `threads` threads (at least 1); the points are the same whatever the
// number. progress is called on the calling thread with the number of points done; when it
// returns false the sweep stops, no thread runs on, and the points computed so far are
// returned in the order of their values (those not computed are left out).
std::vector<SweepPoint> runSweep(const SweepRequest& request, unsigned threads,
                                 const std::function<bool(int done)>& progress = {});

} // namespace core
