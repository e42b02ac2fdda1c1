// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "float_checks.h"
#include "model.h"
#include "series.h"

#include <cstdint>
#include <functional>
#include <random>

namespace core {

// The model with whole animals and chance: every birth and death is a random event at the
// rate the equations give it, simulated exactly, event after event (Gillespie's direct
// method). With N prey and P predators the events and their rates per year are
//   a prey is born            a·N;
//   a prey dies of crowding   (a·N/K)·N, with logistic growth;
//   a prey is eaten           eaten · N;
//   a predator is born        births · P;
//   a predator dies           c·P;
//   a prey is harvested       q_N·N, with harvesting;
//   a predator is harvested   q_P·P, with harvesting,
// with the model's terms per head (eaten b·P and births d·N or ε·b·N, each divided by
// 1 + b·h·N with saturating predation). Their mean changes are the equations' right-hand
// sides. A negative rate (a set that did not pass the checks) counts as 0.
//
// Chance comes from std::mt19937_64 seeded with the run's seed, an engine the C++ standard
// defines to the bit. Each event takes two draws of uniformDraw: the waiting time
// −ln(1 − U₁) / (sum of the rates), then the event whose share of the sum holds U₂ · sum, in
// the order of the list above. The waiting time that passes the last sample ends the run
// without a second draw. So a seed gives the same run with any compiler, standard library
// and processor (the logarithm is the core's own, portableLog, not the C library's).

// 53 bits of the engine as a double in [0, 1): (the next 64-bit output >> 11) · 2⁻⁵³.
inline double uniformDraw(std::mt19937_64& engine) {
    return static_cast<double>(engine() >> 11) * 0x1p-53;
}

// A run takes at most this many events by default.
constexpr std::int64_t kStochasticMaxEvents = 100'000'000;
// The largest initial population counted animal by animal; counts stay exact as doubles.
constexpr double kStochasticMaxPopulation = 1e15;

enum class StochasticEnd {
    Complete,
    EventBound, // the next event would exceed the event bound
    Cancelled,  // the progress callback asked to stop
    TooLarge,   // an initial population above kStochasticMaxPopulation, or not finite
};

struct StochasticLimits {
    std::int64_t maxEvents = kStochasticMaxEvents;
    // Called after every progressInterval events with the simulated time reached and the
    // events so far; returning false cancels the run. It runs on the thread of the run.
    std::function<bool(double years, std::int64_t events)> progress;
    std::int64_t progressInterval = 1 << 16; // at least 1
};

struct StochasticRun {
    // The Euler run's sample times k · (Years / Steps) and the counts that hold at each: a
    // sample shows every event up to and including its time. A run that ends early holds
    // the samples up to the last time it reached.
    Series Times, Preys, Predators;
    StochasticEnd end = StochasticEnd::Complete;
    std::int64_t events = 0;
    // A rate that is not a finite number (an overflow of b·N·P, for example), named by the
    // first failing operation; the run ends there.
    FloatFailure failure;
};

// A run of the parameter set over Steps sample steps. The initial populations are rounded to
// the nearest whole number (ties to even, as the program rounds everywhere): 0.4 prey is no
// prey.
StochasticRun runStochastic(const Parameters& parameters, std::int32_t Steps, std::uint64_t seed,
                            const StochasticLimits& limits = {});

} // namespace core
