// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/fit.h"
#include "parameter_set.h"

#include <QByteArray>
#include <QString>

#include <vector>

// What a fit of the run to observed counts means for the panel and how it is told: the fitted
// numbers written into a parameter set, the summary beside the plot's parameter line, and the
// "name = value" lines of fauvelin-export --fit.

// The parameter set with the fitted numbers in place of the ones the fit could change.
ParameterSet withFitted(ParameterSet parameters, const core::Parameters& fitted);

// The fit's request for a run of the parameter set: the numbers `free` start from the set's
// values; each must be above 0 (the fit changes them by factors), or `problem` says which is not.
core::FitRequest fitRequest(const ParameterSet& parameters, const core::Observations& observed,
                            const std::vector<core::SweptParameter>& free, bool accurate,
                            QString& problem);

// The numbers a fit changes unless told otherwise: the four rates (d or ε) and the initial
// populations.
std::vector<core::SweptParameter> proposedFitParameters(const ParameterSet& parameters);

// Why a fit that did not end well keeps the user's values; empty where it did.
QString fitProblem(const core::FitResult& result);

// One line beside the parameter line: the sum of squares and each counted species' share of
// the variance explained, in the user's locale.
QString fitSummary(const core::FitResult& result, const ParameterSet& parameters);

// The lines fauvelin-export --fit writes: "name = value" each, in the C locale, the numbers in
// the shortest form that reads back as the same double: every fitted number (a, b, c, d or e, K,
// h, qN, qP, N0, P0 as the fit was asked for them), then residual, prey_explained,
// predator_explained, observations, evaluations, converged (yes or no).
QByteArray fitLines(const core::FitResult& result, const std::vector<core::SweptParameter>& free);
