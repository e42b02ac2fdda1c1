// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit.h"

#include "euler_run.h"
#include "portable_math.h"
#include "reference_solution.h"

// Eigen's sums of the solver's vectors and matrices, one element after another, on every
// processor: with the SSE2 of every x86-64 it adds two at a time in another order, and the
// fit would end a few ulps elsewhere there than in the browser edition, whose WebAssembly has
// no vectors. This file is the only one that includes Eigen.
#define EIGEN_DONT_VECTORIZE

#include <unsupported/Eigen/NonLinearOptimization>
#include <unsupported/Eigen/NumericalDiff>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace core {

namespace {

// A residual for an observation the run cannot reach (a run that fails before it), in the
// logarithms; on counts, this many times the largest count.
constexpr double kUnreached = 50;

struct Problem {
    const FitRequest& request;
    std::int32_t steps = 0;
    double years = 0;
    int count = 0; // observed values within the period
    double largest = 1;
    mutable int evaluations = 0;
    mutable bool cancelled = false;

    Parameters at(const Eigen::VectorXd& x) const {
        Parameters p = request.start;
        for (std::size_t i = 0; i < request.free.size(); ++i)
            sweptField(p, request.free[i]) = portableExp(x[static_cast<Eigen::Index>(i)]);
        return p;
    }

    // The run's series, cut where it failed.
    std::pair<Series, Series> run(const Parameters& p) const {
        if (request.run == FitRun::Accurate) {
            ReferenceSolution r = referenceSolution(p, steps);
            return {std::move(r.Preys), std::move(r.Predators)};
        }
        Series times, preys, predators;
        if (runEuler(p, steps, times, preys, predators))
            predators.resize(preys.size());
        return {std::move(preys), std::move(predators)};
    }

    // The run at an observation's time: on the straight line between its samples.
    static double valueAt(const Series& s, double at) {
        const auto below = static_cast<std::size_t>(std::max(0.0, std::floor(at)));
        const double share = at - static_cast<double>(below);
        if (below + 1 < s.size())
            return share == 0 ? s[below] : s[below] + share * (s[below + 1] - s[below]);
        if (below < s.size() && share == 0)
            return s[below];
        return std::nan("");
    }

    // model − observed (or the logarithms') for every observed value, in the order of the
    // times; with `squares`, their squares summed per species.
    void residuals(const Parameters& p, Eigen::VectorXd& out,
                   std::array<double, 2>* squares = nullptr) const {
        const auto [preys, predators] = run(p);
        const Observations& o = request.observed;
        const double samplesPerYear = steps / years;
        Eigen::Index k = 0;
        for (std::size_t i = 0; i < o.times.size(); ++i) {
            if (o.times[i] > years)
                continue;
            const double at = o.times[i] * samplesPerYear;
            for (int species = 0; species < 2; ++species) {
                const double observed = species == 0 ? o.preys[i] : o.predators[i];
                if (std::isnan(observed))
                    continue;
                const double value = valueAt(species == 0 ? preys : predators, at);
                double r = 0;
                if (!std::isfinite(value) || value < 0)
                    r = request.logarithms ? kUnreached : kUnreached * largest;
                else
                    r = request.logarithms ? portableLog1p(value) - portableLog1p(observed)
                                           : value - observed;
                if (squares)
                    (*squares)[static_cast<std::size_t>(species)] += r * r;
                out[k++] = r;
            }
        }
    }
};

// The functor Eigen's Levenberg–Marquardt asks for.
struct Functor {
    using Scalar = double;
    using InputType = Eigen::VectorXd;
    using ValueType = Eigen::VectorXd;
    using JacobianType = Eigen::MatrixXd;
    enum { InputsAtCompileTime = Eigen::Dynamic, ValuesAtCompileTime = Eigen::Dynamic };

    const Problem* problem;
    int inputs() const { return static_cast<int>(problem->request.free.size()); }
    int values() const { return problem->count; }
    // A run beyond the bound, or after a cancel, is not made: Eigen stops (UserAsked).
    int operator()(const Eigen::VectorXd& x, Eigen::VectorXd& f) const {
        if (problem->cancelled || problem->evaluations >= problem->request.maxEvaluations)
            return -1;
        ++problem->evaluations;
        if (problem->request.progress && !problem->request.progress(problem->evaluations)) {
            problem->cancelled = true;
            return -1;
        }
        problem->residuals(problem->at(x), f);
        return 0;
    }
};

// 1 − sum of squares / the counts' variance sum, for the values observed within the period.
double explained(const Observations& o, const std::vector<double>& counts, double years,
                 double squares) {
    double sum = 0;
    int n = 0;
    for (std::size_t i = 0; i < o.times.size(); ++i)
        if (o.times[i] <= years && !std::isnan(counts[i])) {
            sum += counts[i];
            ++n;
        }
    if (n == 0)
        return std::numeric_limits<double>::quiet_NaN();
    const double mean = sum / n;
    double variance = 0;
    for (std::size_t i = 0; i < o.times.size(); ++i)
        if (o.times[i] <= years && !std::isnan(counts[i]))
            variance += (counts[i] - mean) * (counts[i] - mean);
    return variance > 0 ? 1 - squares / variance : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

FitResult fitModel(const FitRequest& request) {
    Problem problem{request};
    problem.years = std::max<std::int32_t>(1, request.start.years);
    problem.steps = static_cast<std::int32_t>(problem.years) * request.stepsPerYear;
    const Observations& o = request.observed;
    for (std::size_t i = 0; i < o.times.size(); ++i) {
        if (o.times[i] > problem.years)
            continue;
        for (const double count : {o.preys[i], o.predators[i]})
            if (!std::isnan(count)) {
                ++problem.count;
                problem.largest = std::max(problem.largest, count);
            }
    }

    Eigen::VectorXd x(static_cast<Eigen::Index>(request.free.size()));
    for (std::size_t i = 0; i < request.free.size(); ++i) {
        Parameters start = request.start;
        x[static_cast<Eigen::Index>(i)] = portableLog(sweptField(start, request.free[i]));
    }
    FitResult result;
    result.observations = problem.count;
    Eigen::VectorXd f(problem.count);
    problem.residuals(request.start, f);
    result.startResidual = f.squaredNorm();
    bool ended = x.size() == 0;
    if (x.size() > 0 && problem.count >= x.size() && x.allFinite()) {
        Eigen::NumericalDiff<Functor> functor(Functor{&problem});
        Eigen::LevenbergMarquardt<Eigen::NumericalDiff<Functor>> solver(functor);
        solver.parameters.maxfev = request.maxEvaluations;
        const auto status = solver.minimize(x);
        result.cancelled = problem.cancelled;
        result.converged =
            status == Eigen::LevenbergMarquardtSpace::RelativeReductionTooSmall ||
            status == Eigen::LevenbergMarquardtSpace::RelativeErrorTooSmall ||
            status == Eigen::LevenbergMarquardtSpace::RelativeErrorAndReductionTooSmall ||
            status == Eigen::LevenbergMarquardtSpace::CosinusTooSmall;
        ended = result.converged;
    }
    result.evaluations = problem.evaluations;
    result.fitted = ended ? problem.at(x) : request.start;
    result.fitted.years = request.start.years;
    const auto [preys, predators] = problem.run(result.fitted);
    result.valid = ended && x.allFinite() &&
                   preys.size() == static_cast<std::size_t>(problem.steps) + 1 &&
                   predators.size() == preys.size();
    // A fit that ran away, or did not end, keeps the start.
    if (!result.valid)
        result.fitted = request.start;
    std::array<double, 2> squares{};
    problem.residuals(result.fitted, f, &squares);
    result.residual = f.squaredNorm();
    if (!request.logarithms) {
        result.preyExplained = explained(o, o.preys, problem.years, squares[0]);
        result.predatorExplained = explained(o, o.predators, problem.years, squares[1]);
    } else {
        result.preyExplained = result.predatorExplained = std::nan("");
    }
    return result;
}

} // namespace core
