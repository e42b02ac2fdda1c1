// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "integrator.h"

#include <QString>

#include <optional>

// When a species of a run dies out: the time of the first sample at which a species present
// at the start has no animal left; nullopt when it never happens (or it was absent).
std::optional<double> dieOutTime(const TSimulationValues& Times, const TSimulationValues& values);

// "Lynx died out in year 7.3": the species' name with a capital first letter and the time
// with one decimal, in the user's language.
QString dieOutText(const QString& name, double years);
