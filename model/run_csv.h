// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "integrator.h"
#include "reference_solution.h"

#include <QByteArray>
#include <QIODevice>
#include <QtGlobal>

// The samples of a run as CSV: the header "t,prey,predator", then one row per sample, every
// `every`-th sample (the first and last always), each number the shortest text that reads
// back as the same double, with a full stop. With a reference, two more columns,
// prey_reference and predator_reference, whose cells stay empty past the reference's end.
QByteArray runCsv(const TSimulationValues& times, const TSimulationValues& preys,
                  const TSimulationValues& predators, qsizetype every = 1,
                  const ReferenceSolution* reference = nullptr);

// The same text written to `out` as it is made, in pieces; false when a write fails (the
// device's errorString() says why).
bool writeRunCsv(QIODevice& out, const TSimulationValues& times, const TSimulationValues& preys,
                 const TSimulationValues& predators, qsizetype every = 1,
                 const ReferenceSolution* reference = nullptr);
