#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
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

// Which equations a run integrates: one value, carried whole.
struct Formulation {
    PreyGrowth growth = PreyGrowth::Exponential;
    PredatorGain gain = PredatorGain::PerPrey;

    friend constexpr bool operator==(const Formulation&, const Formulation&) = default;
};

// Every formulation, for the runs made once per formulation at compile time.
inline constexpr Formulation kFormulations[] = {
    {PreyGrowth::Exponential, PredatorGain::PerPrey},
    {PreyGrowth::Logistic, PredatorGain::PerPrey},
    {PreyGrowth::Exponential, PredatorGain::Efficiency},
    {PreyGrowth::Logistic, PredatorGain::Efficiency},
};

// Calls fn.template operator()<F>() with F the formulation equal to f.
template <typename Fn> void visitFormulation(const Formulation& f, Fn&& fn) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((f == kFormulations[I] && (fn.template operator()<kFormulations[I]>(), true)) || ...);
    }
    (std::make_index_sequence<std::size(kFormulations)>{});
}

// A run's numbers: the initial populations, the rates per year and the period.
struct Parameters {
    Formulation formulation;
    double N0 = 0; // prey at the start
    double P0 = 0; // predators at the start
    double K = 0;  // the prey's carrying capacity (logistic growth)
    double a = 0;  // the prey's growth rate
    double b = 0;  // the predation rate
    double c = 0;  // the predators' death rate
    double d = 0;  // the predators' growth per prey eaten (PerPrey)
    double e = 0;  // the predation efficiency ε (Efficiency)
    std::int32_t years = 0;
};

// The terms of the equations, per head and year, as the formulas give them and in their
// order of operations: dN/dt = (growth − eaten)·N, dP/dt = (births − deaths)·P. Ops is
// PlainArithmetic or CheckedArithmetic; each operation is its own statement, so a checked
// formula fails at the first failing operation in the order the formula is read.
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
    // The share of the prey eaten by P predators.
    double preyEaten(double P) const { return ops.mul(p.b, P); }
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
        return ops.mul(gain, N);
    }
    double predatorDeaths() const { return p.c; }

    double preyRate(double N, double P) const {
        const double growth = preyGrowth(N);
        const double eaten = preyEaten(P);
        return ops.sub(growth, eaten);
    }
    double predatorRate(double N) const {
        const double births = predatorBirths(N);
        return ops.sub(births, predatorDeaths());
    }
};

// The landmarks of the phase plane, in closed form from the same terms (none of them
// depends on an order of operations that a run relies on).

// The predators' gain per prey eaten g: d, or ε·b.
inline double predatorGain(const Parameters& p) {
    return p.formulation.gain == PredatorGain::Efficiency ? p.e * p.b : p.d;
}

// The prey at which the predators' births equal their deaths: g·N = c.
inline double predatorBalancePrey(const Parameters& p) {
    return p.c / predatorGain(p);
}

// The predators at which the prey's growth equals what they eat, at N prey: b·P = a, or
// with logistic growth b·P = a·(1 − N/K).
inline double preyBalancePredators(const Parameters& p, double N) {
    const double P = p.a / p.b;
    return p.formulation.growth == PreyGrowth::Logistic ? P * (1 - N / p.K) : P;
}

// The quantity the classical equations keep constant along every orbit (exponential growth
// only): H = g·N − c·ln N + b·P − a·ln P.
inline double conservedQuantity(const Parameters& p, double N, double P) {
    return predatorGain(p) * N - p.c * std::log(N) + p.b * P - p.a * std::log(P);
}

} // namespace core
