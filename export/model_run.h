// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/many_seeds.h"
#include "core/sweep.h"
#include "export_request.h"
#include "plot_run.h"
#include "reference_solution.h"
#include "stochastic_run.h"

#include <optional>
#include <vector>

// One run of the model, as the plots take it (the pictures draw it where it lies), with the
// accurate solution when asked for.
struct ModelRun : PlotRun {
    std::optional<ReferenceSolution> reference;
    std::optional<std::vector<core::SweepPoint>> sweep;
    std::optional<core::SeedsResult> seeds;
};

// The numbers the request asks for, of the run's parameters and steps (set by the caller): the
// sweep, the seeds, the stochastic run or the Euler run, and the accurate solution. It writes
// nothing, so that it may go on a thread of its own: a stochastic run that ended early is left
// in `stopped`, and the caller tells why; a failure is thrown as a ProgramError.
void computeRun(const ExportRequest& request, ModelRun& run, std::optional<StochasticRun>& stopped);
