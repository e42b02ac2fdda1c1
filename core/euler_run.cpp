// SPDX-License-Identifier: GPL-3.0-or-later
#include "euler_run.h"

namespace core {

namespace {

template <Formulation F>
FloatFailure checkedSubstepOf(const Parameters& p, double& N, double& P, double dt) {
    CheckedArithmetic ops;
    const Substep<F, CheckedArithmetic> step(p, ops);
    double dN, dP;
    step.increments(N, P, dt, dN, dP);
    // Both new values go into locals first and are stored only after the failure check, which is
    // what leaves N and P unchanged when an operation fails.
    const double n = step.advanced(N, dN);
    const double m = step.advanced(P, dP);
    if (ops.failure())
        return ops.failure();
    N = n;
    P = m;
    return std::nullopt;
}

template <Formulation F>
FloatFailure integrate(const Parameters& given, std::int32_t steps, double step, double dt,
                       Series& times, Series& preys, Series& predators) {
    const Parameters p = given;
    double N = preys[0];
    double P = predators[0];
    for (std::int32_t k = 1; k <= steps; ++k) {
        // Multiplying by k, instead of adding step to the previous time, keeps rounding errors
        // from piling up over the run.
        const double t = static_cast<double>(k) * step;
        const double startN = N;
        const double startP = P;
        bool finite = true;
        for (int j = 0; j < kSubStepsPerStep; ++j)
            finite &= plainSubstep<F>(p, N, P, dt);
        // Both tests are needed. An increment of −∞ is turned into a population of 0, which looks
        // finite again, so only the flag shows it; finite increments can still overflow when added
        // to the population, which only the state shows.
        if (!(finite && std::isfinite(N) && std::isfinite(P))) {
            // Something left the finite range: replay the sample exactly, with every
            // operation checked, so that the first failing one names the error.
            N = startN;
            P = startP;
            for (int j = 0; j < kSubStepsPerStep; ++j)
                if (const FloatFailure failure = checkedSubstepOf<F>(p, N, P, dt))
                    return failure;
        }
        // Also reached after a replay that found no failure, whose N and P are then the sample's
        // values. All three appends come after the failure return, so the series keep equal
        // lengths.
        times.push_back(t);
        preys.push_back(N);
        predators.push_back(P);
    }
    return std::nullopt;
}

} // namespace

FloatFailure checkedSubstep(const Parameters& p, double& N, double& P, double dt) {
    FloatFailure failure;
    visitFormulation(p.formulation,
                     [&]<Formulation F>() { failure = checkedSubstepOf<F>(p, N, P, dt); });
    return failure;
}

FloatFailure runEuler(const Parameters& p, std::int32_t Steps, Series& Times, Series& Preys,
                      Series& Predators) {
    // The initial state is stored before any check, so even an early failure leaves one sample in
    // each series, and integrate can read its start from index 0.
    Times.assign(1, 0.0);
    Preys.assign(1, p.N0);
    Predators.assign(1, p.P0);
    const double years = static_cast<double>(p.years);
    const double steps = static_cast<double>(Steps);
    // Zero Steps ends here: a non-zero number of years gives DivisionByZero, and 0 / 0 gives
    // InvalidOperation. Only a negative count gets as far as the Steps < 1 test.
    if (const FloatFailure failure = divisionFailure(years, steps))
        return failure;
    const double step = years / steps;
    if (Steps < 1)
        return std::nullopt;
    if (const FloatFailure failure = divisionFailure(step, kSubStepsPerStep))
        return failure;
    // For 10 years in 2400 steps, step is 1/240 of a year and dt is 1/24000.
    const double dt = step / kSubStepsPerStep;
    const auto samples = static_cast<std::size_t>(Steps) + 1;
    Times.reserve(samples);
    Preys.reserve(samples);
    Predators.reserve(samples);

    FloatFailure failure;
    visitFormulation(p.formulation, [&]<Formulation F>() {
        failure = integrate<F>(p, Steps, step, dt, Times, Preys, Predators);
    });
    return failure;
}

} // namespace core
