// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_solution.h"

#include "float_checks.h"
#include "portable_math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace core {

namespace {

constexpr double kTolerance = 1e-12;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// ln of the largest double: beyond it a population is not a number the program can hold.
const double kLogMax = portableLog(std::numeric_limits<double>::max());

// The state in logarithms, u = ln N and v = ln P.
using State = std::array<double, 2>;

// The right-hand side in logarithms: d(ln N)/dt = (dN/dt) / N and d(ln P)/dt = (dP/dt) / P
// are the model's rates per head. An absent species stays absent: its population is 0 and
// its logarithm does not move.
template <Formulation F> struct Equations {
    const Parameters& p;
    bool preyPresent, predatorPresent;

    State operator()(const State& y) const {
        PlainArithmetic ops;
        const Terms<F, PlainArithmetic> terms{p, ops};
        const double N = preyPresent ? portableExp(y[0]) : 0;
        const double P = predatorPresent ? portableExp(y[1]) : 0;
        return {preyPresent ? terms.preyRate(N, P) : 0,
                predatorPresent ? terms.predatorRate(N) : 0};
    }
};

// The Dormand–Prince 5(4) pair: the nodes' weights, the fifth-order weights (the last stage
// is the next step's first) and the differences to the embedded fourth-order weights.
constexpr double a21 = 1.0 / 5;
constexpr double a31 = 3.0 / 40, a32 = 9.0 / 40;
constexpr double a41 = 44.0 / 45, a42 = -56.0 / 15, a43 = 32.0 / 9;
constexpr double a51 = 19372.0 / 6561, a52 = -25360.0 / 2187, a53 = 64448.0 / 6561,
                 a54 = -212.0 / 729;
constexpr double a61 = 9017.0 / 3168, a62 = -355.0 / 33, a63 = 46732.0 / 5247, a64 = 49.0 / 176,
                 a65 = -5103.0 / 18656;
constexpr double b1 = 35.0 / 384, b3 = 500.0 / 1113, b4 = 125.0 / 192, b5 = -2187.0 / 6784,
                 b6 = 11.0 / 84;
constexpr double e1 = 71.0 / 57600, e3 = -71.0 / 16695, e4 = 71.0 / 1920, e5 = -17253.0 / 339200,
                 e6 = 22.0 / 525, e7 = -1.0 / 40;

struct Trial {
    State y;      // the fifth-order solution at t + h
    State f;      // the derivative there, the first stage of the next step
    double error; // the local error estimate relative to the tolerance; above 1 rejects
};

bool finite(const State& y) {
    return std::isfinite(y[0]) && std::isfinite(y[1]);
}

template <typename Equations>
Trial tryStep(const Equations& f, const State& y, const State& k1, double h) {
    State s, k2, k3, k4, k5, k6;
    for (int i = 0; i < 2; ++i)
        s[i] = y[i] + h * (a21 * k1[i]);
    k2 = f(s);
    for (int i = 0; i < 2; ++i)
        s[i] = y[i] + h * (a31 * k1[i] + a32 * k2[i]);
    k3 = f(s);
    for (int i = 0; i < 2; ++i)
        s[i] = y[i] + h * (a41 * k1[i] + a42 * k2[i] + a43 * k3[i]);
    k4 = f(s);
    for (int i = 0; i < 2; ++i)
        s[i] = y[i] + h * (a51 * k1[i] + a52 * k2[i] + a53 * k3[i] + a54 * k4[i]);
    k5 = f(s);
    for (int i = 0; i < 2; ++i)
        s[i] = y[i] + h * (a61 * k1[i] + a62 * k2[i] + a63 * k3[i] + a64 * k4[i] + a65 * k5[i]);
    k6 = f(s);
    Trial trial;
    for (int i = 0; i < 2; ++i)
        trial.y[i] = y[i] + h * (b1 * k1[i] + b3 * k3[i] + b4 * k4[i] + b5 * k5[i] + b6 * k6[i]);
    trial.f = f(trial.y);
    trial.error = 0;
    for (int i = 0; i < 2; ++i) {
        const double estimate =
            h * (e1 * k1[i] + e3 * k3[i] + e4 * k4[i] + e5 * k5[i] + e6 * k6[i] + e7 * trial.f[i]);
        // Far from 0 a logarithm carries fewer absolute digits: the tolerance never asks
        // for more than the double holds.
        const double scale = std::max(kTolerance, 8 * kEpsilon * std::abs(trial.y[i]));
        trial.error = std::max(trial.error, std::abs(estimate) / scale);
    }
    if (!finite(trial.y) || !finite(trial.f) || !std::isfinite(trial.error))
        trial.error = std::numeric_limits<double>::infinity();
    return trial;
}

// The step after an accepted or a rejected one, from its error estimate.
double nextStep(double h, double error, bool rejected) {
    if (!std::isfinite(error))
        return h / 4;
    const double factor = error == 0 ? 5 : 0.9 * portableExp(-0.2 * portableLog(error));
    return h * std::clamp(factor, 0.2, rejected ? 1.0 : 5.0);
}

template <Formulation F>
void solve(const Parameters& p, std::int32_t Steps, std::int64_t maxSteps, ReferenceSolution& out) {
    const Equations<F> f{p, p.N0 != 0, p.P0 != 0};
    State y{f.preyPresent ? portableLog(p.N0) : 0, f.predatorPresent ? portableLog(p.P0) : 0};
    State dy = f(y);
    if (!finite(y) || !finite(dy)) {
        out.end = ReferenceEnd::OutOfRange;
        return;
    }
    const double step = static_cast<double>(p.years) / static_cast<double>(Steps);
    const auto samples = static_cast<std::size_t>(Steps) + 1;
    out.Preys.reserve(samples);
    out.Predators.reserve(samples);

    double t = 0;
    double h = step;
    std::int64_t attempts = 0;
    bool lastTrialFinite = true;
    for (std::int32_t k = 1; k <= Steps; ++k) {
        const double target = static_cast<double>(k) * step;
        while (t < target) {
            if (++attempts > maxSteps) {
                out.end = ReferenceEnd::TooManySteps;
                return;
            }
            if (h <= 4 * kEpsilon * std::max(t, step)) {
                // The step the error asks for no longer moves the time: the solution runs
                // away from the numbers (after trials that left them) or changes too fast
                // to follow.
                out.end = lastTrialFinite ? ReferenceEnd::TooManySteps : ReferenceEnd::OutOfRange;
                return;
            }
            // The last step before a sample ends on it, however short; when that cuts the
            // step short, the step the error asked for is kept for the step after.
            const bool lands = h >= target - t;
            const double taken = lands ? target - t : h;
            const Trial trial = tryStep(f, y, dy, taken);
            lastTrialFinite = std::isfinite(trial.error);
            const bool rejected = !(trial.error <= 1);
            const double proposed = nextStep(taken, trial.error, rejected);
            if (rejected) {
                h = proposed;
                continue;
            }
            y = trial.y;
            dy = trial.f;
            t = lands ? target : t + taken;
            h = lands && taken < h && proposed >= taken ? std::max(h, proposed) : proposed;
        }
        // A population that no equation reads (a prey growing alone) can pass the largest
        // double without any trial failing.
        if ((f.preyPresent && y[0] > kLogMax) || (f.predatorPresent && y[1] > kLogMax)) {
            out.end = ReferenceEnd::OutOfRange;
            return;
        }
        out.Preys.push_back(f.preyPresent ? portableExp(y[0]) : 0);
        out.Predators.push_back(f.predatorPresent ? portableExp(y[1]) : 0);
    }
}

} // namespace

ReferenceSolution referenceSolution(const Parameters& p, std::int32_t Steps,
                                    std::int64_t maxSteps) {
    ReferenceSolution out;
    out.Preys.assign(1, p.N0);
    out.Predators.assign(1, p.P0);
    if (Steps < 1)
        return out;
    visitFormulation(p.formulation, [&]<Formulation F>() { solve<F>(p, Steps, maxSteps, out); });
    return out;
}

} // namespace core
