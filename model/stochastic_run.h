// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/stochastic_run.h"
#include "integrator.h"
#include "parameter_set.h"

#include <QString>
#include <QtGlobal>

// The stochastic run of a parameter set (core/stochastic_run.h) and its messages.
using StochasticEnd = core::StochasticEnd;
using StochasticLimits = core::StochasticLimits;
using StochasticRun = core::StochasticRun;
using core::kStochasticMaxEvents;
using core::kStochasticMaxPopulation;
using core::uniformDraw;

// A run of the parameter set over Steps sample steps. Throws FloatingPointError when a rate
// is not a finite number (an overflow of b·N·P, for example), named by the first failing
// operation.
StochasticRun runStochastic(const ParameterSet& parameters, qint32 Steps, quint64 seed,
                            const StochasticLimits& limits = {});

// Why a run ended early, translated; empty when Complete.
QString stochasticEndMessage(const StochasticRun& run);
