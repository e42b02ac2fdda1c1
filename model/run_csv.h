// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/many_seeds.h"
#include "core/sweep.h"
#include "integrator.h"
#include "reference_solution.h"

#include <QByteArray>
#include <QIODevice>
#include <QLocale>
#include <QString>
#include <QtGlobal>

// How the samples of a run are written. The default is the export tool's format.
struct RunCsvOptions {
    qsizetype every = 1; // every `every`-th sample, the first and last always
    // The names of the population columns; empty for the designed "prey" and "predator".
    // A name with the separator, a quotation mark or a line break is quoted.
    QString preyColumn, predatorColumn;
    char separator = ',';
    char decimalPoint = '.';
};

// The options for a spreadsheet in the language of `locale`: where it writes a decimal comma,
// numbers with a comma and semicolons between the columns; elsewhere `options` as they are.
RunCsvOptions forSpreadsheetsIn(RunCsvOptions options, const QLocale& locale);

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

// The samples as `options` say: with the population columns named as given, the reference's
// columns named after them with "_reference", and the separator and decimal point given.
QByteArray runCsv(const TSimulationValues& times, const TSimulationValues& preys,
                  const TSimulationValues& predators, const RunCsvOptions& options,
                  const ReferenceSolution* reference = nullptr);
bool writeRunCsv(QIODevice& out, const TSimulationValues& times, const TSimulationValues& preys,
                 const TSimulationValues& predators, const RunCsvOptions& options,
                 const ReferenceSolution* reference = nullptr);

// A parameter sweep as CSV, a row per value: the header
// "value,prey_low,prey_high,predator_low,predator_high,equilibrium_prey,equilibrium_predator,
// stability,period", numbers as above; the equilibrium's cells are empty where it has none,
// its stability is stable, neutral, unstable or prey-only, the period is empty where the run
// does not cycle. A value whose run failed has its cells up to where it failed.
QByteArray sweepCsv(const std::vector<core::SweepPoint>& points);

// Many seeds of the stochastic run as CSV, a row per time: the header
// "t,runs,prey_extinct,predator_extinct,prey_median,prey_5,prey_95,predator_median,
// predator_5,predator_95", the shares of runs in which a species has died out from 0 to 1.
QByteArray seedsCsv(const core::SeedsResult& result);
