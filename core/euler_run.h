// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "float_checks.h"
#include "model.h"
#include "series.h"

#include <cstdint>

// The Euler run: the explicit Euler method with 100 sub-steps a sample, each operation one
// rounded double operation in the order of the model's formulas.
namespace core {

constexpr int kSubStepsPerStep = 100;

// The fast sub-step: plain arithmetic, a negative population set to 0. Returns whether both
// increments are finite: when they are (and the state was), no operation can have failed.
template <Formulation F>
inline bool plainSubstep(const Parameters& p, double& N, double& P, double dt);

// The same sub-step with every operation checked. Where nothing fails, N and P end bit for
// bit as plainSubstep leaves them; where something does, they are unchanged and the first
// failing operation is returned.
FloatFailure checkedSubstep(const Parameters& p, double& N, double& P, double dt);

// Integrates Steps samples (years / Steps apart) after the initial state into the series,
// which it replaces. A sample whose sub-steps leave the finite numbers is replayed checked:
// its failure is returned and the series hold the samples before it.
FloatFailure runEuler(const Parameters& p, std::int32_t Steps, Series& Times, Series& Preys,
                      Series& Predators);

// One sub-step's arithmetic, written once for both sub-steps.
template <Formulation F, typename Ops> struct Substep {
    Ops& ops;
    Terms<F, Ops> terms;

    Substep(const Parameters& p, Ops& arithmetic) : ops(arithmetic), terms{p, arithmetic} {}

    // The increments of N and P over dt, in the order of the formulas.
    void increments(double N, double P, double dt, double& dN, double& dP) const {
        dN = ops.mul(ops.mul(terms.preyRate(N, P), N), dt);
        dP = ops.mul(ops.mul(terms.predatorRate(N), P), dt);
    }
    // x + dx, or 0 where that is negative.
    double advanced(double x, double dx) const {
        const double y = ops.add(x, dx);
        return ops.less(y, 0) ? 0 : y;
    }
};

template <Formulation F>
inline bool plainSubstep(const Parameters& p, double& N, double& P, double dt) {
    PlainArithmetic ops;
    const Substep<F, PlainArithmetic> step(p, ops);
    double dN, dP;
    step.increments(N, P, dt, dN, dP);
    N = step.advanced(N, dN);
    P = step.advanced(P, dP);
    // Infinite or NaN increments make the sum so; a finite pair that overflows only in the
    // sum costs an exact replay, nothing more.
    return std::isfinite(dN + dP);
}

} // namespace core
