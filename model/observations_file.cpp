// SPDX-License-Identifier: GPL-3.0-or-later
#include "observations_file.h"

#include "bounded_file.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The translation context of the messages.
struct ObservationsFile {
    Q_DECLARE_TR_FUNCTIONS(ObservationsFile)
};

// The cell's bytes as text for a message. The size is passed along, so the bytes need no
// terminating zero; bytes that are not valid UTF-8 show as replacement characters.
QString cell(const core::ObservationsRead& read) {
    return QString::fromUtf8(read.cell.data(), static_cast<qsizetype>(read.cell.size()));
}

} // namespace

// Each text is the end of a sentence, starting in lower case because parseObservations puts the
// source, and the line if there is one, before it. When there is no problem the result is an empty
// string.
QString observationsProblemText(const core::ObservationsRead& read) {
    using P = core::ObservationsProblem;
    // Without a default label a compiler can warn when a new problem has no message here.
    switch (read.problem) {
    case P::None:
        break;
    case P::Empty:
        return ObservationsFile::tr("it holds no row of numbers.");
    case P::NotATable:
        // With no cell to quote, the general sentence is used instead of one showing empty
        // quotation marks.
        return read.cell.empty()
                   ? ObservationsFile::tr("it is not a table of times and counts.")
                   : ObservationsFile::tr("\"%1\" is not a row of the table: a table has a "
                                          "column of times and one of counts, separated by "
                                          "commas, semicolons or tabs, and no more cells in a "
                                          "row than names in its first line.")
                         .arg(cell(read));
    case P::NoCounts:
        return ObservationsFile::tr("it has times but no counts of either species.");
    case P::NotANumber:
        return ObservationsFile::tr("\"%1\" is not a number.").arg(cell(read));
    case P::NegativeCount:
        return ObservationsFile::tr("a count cannot be negative (\"%1\").").arg(cell(read));
    case P::NegativeTime:
        return ObservationsFile::tr("the time lies before the run's start (\"%1\").")
            .arg(cell(read));
    case P::TimeBackwards:
        return ObservationsFile::tr("the time goes backwards or repeats (\"%1\"): each row must "
                                    "come after the one before.")
            .arg(cell(read));
    case P::TimeMissing:
        return ObservationsFile::tr("counts without a time (\"%1\").").arg(cell(read));
    case P::TooLarge:
        return ObservationsFile::tr("it is larger than 1 MiB or 100000 rows: it is not a table "
                                    "of observations.");
    case P::NotUtf8:
        return ObservationsFile::tr("the text is not UTF-8.");
    }
    return {};
}

core::Observations parseObservations(const QByteArray& bytes, const QString& source) {
    // The view refers to the bytes without copying them; they outlive the call because the caller
    // holds the array.
    const core::ObservationsRead read = core::readObservations(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (read.problem == core::ObservationsProblem::None)
        return read.observations;
    const QString reason = observationsProblemText(read);
    if (read.line > 0)
        throw ObservationsFileError(ObservationsFile::tr("\"%1\", line %2: %3")
                                        .arg(source, QString::number(read.line), reason));
    throw ObservationsFileError(ObservationsFile::tr("\"%1\": %2").arg(source, reason));
}

core::Observations readObservationsFile(const QString& path) {
    // The byte limit is handed to the reading itself, so a file reported as too large never
    // reaches the parser.
    const BoundedRead read =
        readBoundedFile(path, static_cast<qint64>(core::kObservationsByteLimit));
    // The native spelling is for the messages; the file is opened by the path as given.
    const QString file = QDir::toNativeSeparators(path);
    switch (read.outcome) {
    case BoundedRead::Outcome::Read:
        // Problems in the table's content are thrown from here, with the file's path as their
        // source.
        return parseObservations(read.bytes, file);
    case BoundedRead::Outcome::Missing:
        throw ObservationsFileError(
            ObservationsFile::tr("Cannot open \"%1\": there is no such file.").arg(file));
    case BoundedRead::Outcome::Folder:
        throw ObservationsFileError(
            ObservationsFile::tr("\"%1\" is a folder, not a table of observations.").arg(file));
    case BoundedRead::Outcome::NotRegular:
        throw ObservationsFileError(
            ObservationsFile::tr("\"%1\" is not a regular file (a pipe or a device, for example).")
                .arg(file));
    case BoundedRead::Outcome::TooLarge:
        throw ObservationsFileError(
            ObservationsFile::tr("\"%1\": it is larger than 1 MiB or 100000 rows: it is not a "
                                 "table of observations.")
                .arg(file));
    // The one failure whose message needs the reason given by the read. It leaves the switch for
    // the throw below, which also ensures that the function cannot end without a result or an
    // error.
    case BoundedRead::Outcome::Unreadable:
        break;
    }
    throw ObservationsFileError(
        ObservationsFile::tr("Cannot read \"%1\": %2.").arg(file, read.reason));
}

// Meant as the source argument of parseObservations, which sets it in quotation marks like a file
// name.
QString clipboardSource() {
    return ObservationsFile::tr("the clipboard");
}
