// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/observations.h"
#include "errors.h"

#include <QByteArray>
#include <QString>

// Observed counts from a file or the clipboard, with the program's messages for a table that
// cannot be read (core/observations.h reads it).

// A table that cannot be read; the message names the file (or the clipboard) and the line.
class ObservationsFileError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

// Why a table cannot be read, in the user's language, with the cell at fault.
QString observationsProblemText(const core::ObservationsRead& read);

// The counts in a table's text; `source` names it in the messages. Throws
// ObservationsFileError.
core::Observations parseObservations(const QByteArray& bytes, const QString& source);

// The counts of the table in the file at path (a regular file of at most
// core::kObservationsByteLimit bytes). Throws ObservationsFileError.
core::Observations readObservationsFile(const QString& path);

// The source the messages name for a table pasted from the clipboard.
QString clipboardSource();
