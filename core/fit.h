// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model.h"
#include "observations.h"
#include "sweep.h"

#include <cstdint>
#include <vector>

// Fitting the model to observed counts: the rates (and initial populations) that bring the
// accurate solution closest to the observations, by Levenberg–Marquardt on the differences of
// the logarithms (counts that rise and fall by orders of magnitude weigh alike).
namespace core {

struct FitRequest {
    Parameters start; // the formulation and every number; the free ones are where the fit begins
    std::vector<SweptParameter> free; // the numbers the fit may change, each above 0
    Observations observed;
    std::int32_t stepsPerYear = 24; // the accurate solution's samples, between which it is
                                    // interpolated at the observation times
    int maxEvaluations = 4000;
};

struct FitResult {
    Parameters fitted;
    // The sum over the observations of (ln(1 + model) − ln(1 + observed))².
    double residual = 0;
    int observations = 0;
    int evaluations = 0;
    bool converged = false;
};

// The fit; a request without free numbers or observations gives the start and its residual.
FitResult fitModel(const FitRequest& request);

} // namespace core
