// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit.h"

#include "portable_math.h"
#include "reference_solution.h"

#include <unsupported/Eigen/NonLinearOptimization>
#include <unsupported/Eigen/NumericalDiff>

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// A residual for an observation the model cannot reach (a solution that ends before it).
constexpr double kUnreached = 50;

struct Problem {
    const FitRequest& request;
    std::int32_t years = 0;
    int count = 0; // observed values

    Parameters at(const Eigen::VectorXd& x) const {
        Parameters p = request.start;
        for (std::size_t i = 0; i < request.free.size(); ++i)
            sweptField(p, request.free[i]) = portableExp(x[static_cast<Eigen::Index>(i)]);
        p.years = years;
        return p;
    }

    // ln(1 + model) − ln(1 + observed) for every observed value, in the order of the times.
    void residuals(const Parameters& p, Eigen::VectorXd& out) const {
        const std::int32_t steps = years * request.stepsPerYear;
        const ReferenceSolution r = referenceSolution(p, steps);
        const Observations& o = request.observed;
        Eigen::Index k = 0;
        for (std::size_t i = 0; i < o.times.size(); ++i) {
            const double at = o.times[i] * request.stepsPerYear;
            const auto below = static_cast<std::size_t>(std::max(0.0, std::floor(at)));
            const double share = at - static_cast<double>(below);
            for (const auto& [observed, model] :
                 {std::pair{o.preys[i], &r.Preys}, std::pair{o.predators[i], &r.Predators}}) {
                if (std::isnan(observed))
                    continue;
                double value = std::nan("");
                if (below + 1 < model->size())
                    value = (*model)[below] + share * ((*model)[below + 1] - (*model)[below]);
                else if (below < model->size() && share == 0)
                    value = (*model)[below];
                out[k++] = std::isfinite(value) && value >= 0
                               ? portableLog1p(value) - portableLog1p(observed)
                               : kUnreached;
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
    int operator()(const Eigen::VectorXd& x, Eigen::VectorXd& f) const {
        problem->residuals(problem->at(x), f);
        return 0;
    }
};

} // namespace

FitResult fitModel(const FitRequest& request) {
    Problem problem{request};
    const Observations& o = request.observed;
    double last = 0;
    for (std::size_t i = 0; i < o.times.size(); ++i) {
        last = std::max(last, o.times[i]);
        problem.count += (std::isnan(o.preys[i]) ? 0 : 1) + (std::isnan(o.predators[i]) ? 0 : 1);
    }
    problem.years = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::ceil(last)));

    Eigen::VectorXd x(static_cast<Eigen::Index>(request.free.size()));
    for (std::size_t i = 0; i < request.free.size(); ++i) {
        Parameters start = request.start;
        x[static_cast<Eigen::Index>(i)] = portableLog(sweptField(start, request.free[i]));
    }
    FitResult result;
    result.observations = problem.count;
    if (x.size() > 0 && problem.count >= x.size() && x.allFinite()) {
        Eigen::NumericalDiff<Functor> functor(Functor{&problem});
        Eigen::LevenbergMarquardt<Eigen::NumericalDiff<Functor>> solver(functor);
        solver.parameters.maxfev = request.maxEvaluations;
        const auto status = solver.minimize(x);
        result.evaluations = static_cast<int>(solver.nfev);
        result.converged =
            status == Eigen::LevenbergMarquardtSpace::RelativeReductionTooSmall ||
            status == Eigen::LevenbergMarquardtSpace::RelativeErrorTooSmall ||
            status == Eigen::LevenbergMarquardtSpace::RelativeErrorAndReductionTooSmall ||
            status == Eigen::LevenbergMarquardtSpace::CosinusTooSmall;
    }
    result.fitted = problem.at(x);
    Eigen::VectorXd f(problem.count);
    problem.residuals(result.fitted, f);
    result.residual = f.squaredNorm();
    result.fitted.years = request.start.years;
    return result;
}

} // namespace core
