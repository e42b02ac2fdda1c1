// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drift.h"

#include <QString>

// The graph window's statement of how far the Euler run drifts: for the classical equations
// the conserved quantity H at the start and end of the run and its relative change, else
// the largest difference between the run and the accurate solution.
QString driftStatement(const Drift& drift);
