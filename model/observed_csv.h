// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/observations.h"

#include <QByteArray>

// The run's CSV with the observed counts beside it: two more columns, prey_observed and
// predator_observed, filled in the row of an observation's time; an observation between two
// samples has a row of its own there, its run cells empty. A gap is an empty cell. Without
// observations the CSV is returned as it is. The CSV's own separator and decimal mark are used.
QByteArray withObservedColumns(const QByteArray& runCsv, const core::Observations& observed,
                               char separator = ',', char decimalPoint = '.');
