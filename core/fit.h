// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model.h"
#include "observations.h"
#include "sweep.h"

#include <cstdint>
#include <functional>
#include <vector>

// Fitting the model to observed counts: the rates (and initial populations) that bring the
// run the plot shows closest to the observations, by Eigen's Levenberg–Marquardt. The run is
// the Euler run of the period at its samples (or the accurate solution at the same samples),
// read at an observation's time where the plot's curve passes: at a sample, or on the straight
// line between two.
namespace core {

enum class FitRun {
    Euler,    // the program's Euler run, as Graph draws it
    Accurate, // the accurate solution, where the user draws that
};

struct FitRequest {
    Parameters start; // the formulation and every number; the free ones are where the fit begins
    std::vector<SweptParameter> free; // the numbers the fit may change, each above 0
    Observations observed;
    FitRun run = FitRun::Euler;
    std::int32_t stepsPerYear = 240; // the run's samples a year, as Graph takes them
    // Least squares on the counts; or on ln(1 + count), where counts that rise and fall by
    // orders of magnitude should weigh alike.
    bool logarithms = false;
    int maxEvaluations = 2000; // runs of the model, the derivatives' included
    // Called with the runs made so far; the fit stops when it returns false.
    std::function<bool(int evaluations)> progress = nullptr;
};

struct FitResult {
    Parameters fitted; // the start where the fit did not end well
    // The sum over the observations of (model − observed)², or of the logarithms' differences.
    double residual = 0;
    double startResidual = 0; // the same for the start
    // Per species, the share of the observed counts' variance about their mean that the run
    // explains, 1 − (sum of squares)/(variance sum); NaN for a species not counted.
    double preyExplained = 0, predatorExplained = 0;
    int observations = 0; // the values within the period that the fit uses
    int evaluations = 0;
    bool converged = false;
    bool cancelled = false;
    // The fitted numbers are finite and above 0, and the run with them is whole.
    bool valid = false;
};

// The fit; a request without free numbers or observations gives the start and its residual.
// Observations after the period are left out.
FitResult fitModel(const FitRequest& request);

} // namespace core
