// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "portable_math.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

// The predator–prey model, written once: its formulation, its parameters and the terms of
// its equations, from which the Euler run, its checked replay, the accurate solution, the
// chance events of the stochastic run, the equilibria and zero-growth lines and the drift
// are all made. A new formulation is its terms here and its inputs in the panel.
namespace core {

enum class PreyGrowth {
    Exponential, // a per head and year
    Logistic,    // (1 − N/K)·a: towards the carrying capacity K
};

enum class PredatorGain {
    PerPrey,    // d per prey eaten and predator
    Efficiency, // ε·b: a share ε of the prey eaten (the alternate formulae)
};

enum class Predation {
    Linear,     // a predator eats b·N prey a year
    Saturating, // b·N / (1 + b·h·N): h years of handling per prey caught (Holling type II)
};

enum class Harvest {
    None,
    ConstantEffort, // q_N·N prey and q_P·P predators taken a year
};

// Which equations a run integrates: one value, carried whole.
struct Formulation {
    PreyGrowth growth = PreyGrowth::Exponential;
    PredatorGain gain = PredatorGain::PerPrey;
    Predation predation = Predation::Linear;
    Harvest harvest = Harvest::None;

    friend constexpr bool operator==(const Formulation&, const Formulation&) = default;
};

// Every formulation, for the runs made once per formulation at compile time.
inline constexpr auto kFormulations = [] {
    std::array<Formulation, 16> all{};
    std::size_t i = 0;
    for (const PreyGrowth growth : {PreyGrowth::Exponential, PreyGrowth::Logistic})
        for (const PredatorGain gain : {PredatorGain::PerPrey, PredatorGain::Efficiency})
            for (const Predation predation : {Predation::Linear, Predation::Saturating})
                for (const Harvest harvest : {Harvest::None, Harvest::ConstantEffort})
                    all[i++] = {growth, gain, predation, harvest};
    return all;
}();

// Calls fn.template operator()<F>() with F the formulation equal to f.
template <typename Fn> void visitFormulation(const Formulation& f, Fn&& fn) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (void)((f == kFormulations[I] && (fn.template operator()<kFormulations[I]>(), true)) ||
               ...);
    }
    (std::make_index_sequence<kFormulations.size()>{});
}

// A run's numbers: the initial populations, the rates per year and the period.
struct Parameters {
    Formulation formulation{};
    double N0 = 0; // prey at the start
    double P0 = 0; // predators at the start
    double K = 0;  // the prey's carrying capacity (logistic growth)
    double a = 0;  // the prey's growth rate
    double b = 0;  // the predation rate
    double c = 0;  // the predators' death rate
    double d = 0;  // the predators' growth per prey eaten (PerPrey)
    double e = 0;  // the predation efficiency ε (Efficiency)
    double h = 0;  // the handling time per prey, in years (Saturating)
    double qN = 0; // the prey's harvest rate (ConstantEffort)
    double qP = 0; // the predators' harvest rate (ConstantEffort)
    std::int32_t years = 0;
};

// The terms of the equations, per head and year, as the formulas give them and in their
// order of operations:
//   dN/dt = (growth − eaten − harvested)·N,  dP/dt = (births − deaths − harvested)·P.
// Ops is PlainArithmetic or CheckedArithmetic; each operation is its own statement, so a
// checked formula fails at the first failing operation in the order the formula is read.
// With every added setting off the terms are those of the designed equations, operation for
// operation.
template <Formulation F, typename Ops> struct Terms {
    const Parameters& p;
    Ops& ops;

    // The prey's growth before predation.
    double preyGrowth(double N) const {
        if constexpr (F.growth == PreyGrowth::Logistic) {
            const double crowding = ops.sub(1, ops.div(N, p.K));
            return ops.mul(crowding, p.a);
        } else {
            (void)N;
            return p.a;
        }
    }
    // The growth split into births and deaths of crowding, for the chance events.
    double preyBirths() const { return p.a; }
    double preyCrowding(double N) const {
        if constexpr (F.growth == PreyGrowth::Logistic)
            return ops.div(ops.mul(p.a, N), p.K);
        else {
            (void)N;
            return 0;
        }
    }
    // 1 + b·h·N: how much handling slows a predator down.
    double saturation(double N) const {
        const double handling = ops.mul(p.b, p.h);
        return ops.add(1, ops.mul(handling, N));
    }
    // The share of the prey eaten by P predators.
    double preyEaten(double N, double P) const {
        const double eaten = ops.mul(p.b, P);
        if constexpr (F.predation == Predation::Saturating)
            return ops.div(eaten, saturation(N));
        else {
            (void)N;
            return eaten;
        }
    }
    double preyHarvested() const { return F.harvest == Harvest::ConstantEffort ? p.qN : 0; }
    // The predators' gain per prey.
    double predatorGain() const {
        if constexpr (F.gain == PredatorGain::Efficiency)
            return ops.mul(p.e, p.b);
        else
            return p.d;
    }
    // The predators born of N prey.
    double predatorBirths(double N) const {
        const double gain = predatorGain();
        const double births = ops.mul(gain, N);
        if constexpr (F.predation == Predation::Saturating)
            return ops.div(births, saturation(N));
        else
            return births;
    }
    double predatorDeaths() const { return p.c; }
    double predatorHarvested() const { return F.harvest == Harvest::ConstantEffort ? p.qP : 0; }

    double preyRate(double N, double P) const {
        const double growth = preyGrowth(N);
        const double eaten = preyEaten(N, P);
        const double rate = ops.sub(growth, eaten);
        if constexpr (F.harvest == Harvest::ConstantEffort)
            return ops.sub(rate, preyHarvested());
        else
            return rate;
    }
    double predatorRate(double N) const {
        const double births = predatorBirths(N);
        const double rate = ops.sub(births, predatorDeaths());
        if constexpr (F.harvest == Harvest::ConstantEffort)
            return ops.sub(rate, predatorHarvested());
        else
            return rate;
    }
};

// The landmarks of the phase plane, in closed form from the same terms (none of them
// depends on an order of operations that a run relies on).

inline bool logistic(const Parameters& p) {
    return p.formulation.growth == PreyGrowth::Logistic;
}
inline bool saturating(const Parameters& p) {
    return p.formulation.predation == Predation::Saturating;
}
inline bool harvested(const Parameters& p) {
    return p.formulation.harvest == Harvest::ConstantEffort;
}

// The predators' gain per prey eaten g: d, or ε·b.
inline double predatorGain(const Parameters& p) {
    return p.formulation.gain == PredatorGain::Efficiency ? p.e * p.b : p.d;
}

// The predators' losses per head m: c, or c + q_P with harvesting.
inline double predatorLosses(const Parameters& p) {
    return harvested(p) ? p.c + p.qP : p.c;
}

// The prey's growth per head before predation at N: a, or a·(1 − N/K); less q_N with
// harvesting.
inline double preyNetGrowth(const Parameters& p, double N) {
    const double growth = logistic(p) ? p.a * (1 - N / p.K) : p.a;
    return harvested(p) ? growth - p.qN : growth;
}

// The prey at which the predators' births equal their losses: g·N / (1 + b·h·N) = m, so
// N = m/g, or m / (g − m·b·h) with saturating predation (none where g ≤ m·b·h).
inline double predatorBalancePrey(const Parameters& p) {
    const double m = predatorLosses(p);
    const double g = predatorGain(p);
    if (!saturating(p))
        return m / g;
    const double denominator = g - m * (p.b * p.h);
    return denominator > 0 ? m / denominator : std::nan("");
}

// The predators at which the prey's growth equals what they eat, at N prey: the prey's
// zero-growth line P = (growth − q_N)·(1 + b·h·N)/b; without the added settings P = a/b, or
// with logistic growth (a/b)·(1 − N/K).
inline double preyBalancePredators(const Parameters& p, double N) {
    if (!saturating(p) && !harvested(p)) {
        const double P = p.a / p.b;
        return logistic(p) ? P * (1 - N / p.K) : P;
    }
    const double P = preyNetGrowth(p, N) / p.b;
    return saturating(p) ? P * (1 + p.b * p.h * N) : P;
}

// The prey alone settle at K, or K·(1 − q_N/a) with harvesting (logistic growth).
inline double preyOnlyCapacity(const Parameters& p) {
    return harvested(p) ? p.K * (1 - p.qN / p.a) : p.K;
}

// Whether a model has a quantity its orbits keep: exponential growth and linear predation.
inline bool hasConservedQuantity(const Parameters& p) {
    return !logistic(p) && !saturating(p);
}

// The quantity those equations keep constant along every orbit:
// H = g·N − m·ln N + b·P − (a − q_N)·ln P, with m the predators' losses.
inline double conservedQuantity(const Parameters& p, double N, double P) {
    return predatorGain(p) * N - predatorLosses(p) * portableLog(N) + p.b * P -
           preyNetGrowth(p, N) * portableLog(P);
}

// How the populations behave near the equilibrium of both species, from the trace of the
// equations' Jacobian there (its determinant is positive wherever both persist).
enum class Stability {
    Stable,   // the oscillations die away
    Neutral,  // closed orbits around it (the classical equations)
    Unstable, // the orbits spiral out, to a limit cycle
};

// The trace's sign at (N, P): N·∂(prey rate)/∂N = N·(growth′(N) + b²·h·P / (1 + b·h·N)²).
inline Stability stabilityAt(const Parameters& p, double N, double P) {
    const double slope = logistic(p) ? -p.a / p.K : 0;
    double handling = 0;
    if (saturating(p)) {
        const double s = 1 + p.b * p.h * N;
        handling = p.b * p.b * p.h * P / (s * s);
    }
    if (!logistic(p) && !saturating(p))
        return Stability::Neutral;
    const double trace = slope + handling;
    return trace < 0 ? Stability::Stable : trace > 0 ? Stability::Unstable : Stability::Neutral;
}

// With logistic growth and saturating predation (the Rosenzweig–MacArthur model), the
// carrying capacity above which the equilibrium gives way to a limit cycle (the paradox of
// enrichment): K = (2·N* + 1/(b·h))·a/(a − q_N), or 2·N* + 1/(b·h) without harvest. None
// where the equilibrium has no such threshold.
inline std::optional<double> criticalCapacity(const Parameters& p) {
    if (!logistic(p) || !saturating(p) || !(p.h > 0))
        return std::nullopt;
    const double N = predatorBalancePrey(p);
    const double share = harvested(p) ? p.a / (p.a - p.qN) : 1;
    const double K = (2 * N + 1 / (p.b * p.h)) * share;
    if (!std::isfinite(K) || !(K > 0))
        return std::nullopt;
    return K;
}

// Where the prey's zero-growth curve peaks with saturating predation and logistic growth:
// N = (K·(1 − q_N/a) − 1/(b·h)) / 2. None where it peaks at N ≤ 0.
inline std::optional<double> preyIsoclineHump(const Parameters& p) {
    if (!logistic(p) || !saturating(p) || !(p.h > 0))
        return std::nullopt;
    const double N = (preyOnlyCapacity(p) - 1 / (p.b * p.h)) / 2;
    if (!std::isfinite(N) || !(N > 0))
        return std::nullopt;
    return N;
}

} // namespace core
