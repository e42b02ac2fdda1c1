// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "integrator.h"
#include "parameter_set.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <random>

// The model with whole animals and chance: every birth and death is a random event at the
// rate the equations give it, simulated exactly, event after event (Gillespie's direct
// method). With N prey and P predators the events and their rates per year are
//   a prey is born          a·N, or a·N·(1 − N/K) with logistic growth while N < K;
//   a prey dies of crowding a·N·(N/K − 1) with logistic growth while N > K;
//   a prey is eaten         b·N·P;
//   a predator is born      d·N·P, or ε·b·N·P with the alternate formulae (ε ≠ 0);
//   a predator dies         c·P.
// Their mean changes are the equations' right-hand sides. A negative rate (a set that did
// not pass the checks) counts as 0.
//
// Chance comes from std::mt19937_64 seeded with the run's seed, an engine the C++ standard
// defines to the bit. Each event takes two draws of uniformDraw: the waiting time
// −ln(1 − U₁) / (sum of the rates), then the event whose share of the sum holds U₂ · sum, in
// the order of the list above. The waiting time that passes the last sample ends the run
// without a second draw. So a seed gives the same run with any compiler and standard
// library (the logarithm, from the C library, is the one operation not fixed to the bit).

// 53 bits of the engine as a double in [0, 1): (the next 64-bit output >> 11) · 2⁻⁵³.
inline double uniformDraw(std::mt19937_64& engine) {
    return static_cast<double>(engine() >> 11) * 0x1p-53;
}

// A run takes at most this many events by default.
constexpr qint64 kStochasticMaxEvents = 100'000'000;
// The largest initial population counted animal by animal; counts stay exact as doubles.
constexpr double kStochasticMaxPopulation = 1e15;

enum class StochasticEnd {
    Complete,
    EventBound, // the next event would exceed the event bound
    Cancelled,  // the progress callback asked to stop
    TooLarge,   // an initial population above kStochasticMaxPopulation, or not finite
};

struct StochasticLimits {
    qint64 maxEvents = kStochasticMaxEvents;
    // Called after every progressInterval events with the simulated time reached and the
    // events so far; returning false cancels the run. It runs on the thread of the run.
    std::function<bool(double years, qint64 events)> progress;
    qint64 progressInterval = 1 << 16; // at least 1
};

struct StochasticRun {
    // The Euler run's sample times k · (Years / Steps) and the counts that hold at each: a
    // sample shows every event up to and including its time. A run that ends early holds
    // the samples up to the last time it reached.
    TSimulationValues Times, Preys, Predators;
    StochasticEnd end = StochasticEnd::Complete;
    qint64 events = 0;
};

// A run of the parameter set over Steps sample steps. The initial populations are rounded to
// the nearest whole number (ties to even, as the program rounds everywhere): 0.4 prey is no
// prey. Throws FloatingPointError when a rate is not a finite number (an overflow of b·N·P,
// for example), named by the first failing operation.
StochasticRun runStochastic(const ParameterSet& parameters, qint32 Steps, quint64 seed,
                            const StochasticLimits& limits = {});

// Why a run ended early, as a plain English source text to translate; empty when Complete.
QString stochasticEndMessage(const StochasticRun& run);
