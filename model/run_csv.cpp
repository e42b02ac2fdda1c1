// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_csv.h"

#include "whole_file.h"

#include <QBuffer>

#include <algorithm>
#include <charconv>

namespace {

// A zero is written 0 whatever its sign: a population of -0 (a negative underflow read as
// zero) is none.
void appendNumber(QByteArray& out, double value) {
    // The longest text of a double in this form has 24 characters, as in -2.2250738585072014e-308,
    // so 32 always suffice.
    char buffer[32];
    // Without a precision, to_chars gives the shortest text that reads back as the same double,
    // and it takes no notice of the locale. It writes no terminating zero, so the length has to
    // come from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value);
    out.append(buffer, result.ptr - buffer);
}

// The same with another decimal point.
void appendNumber(QByteArray& out, double value, char decimalPoint) {
    // Remembers where this number starts, so that the replacement below leaves alone the full
    // stops already in the buffer, such as one in a column name.
    const qsizetype from = out.size();
    appendNumber(out, value);
    if (decimalPoint != '.')
        for (qsizetype i = from; i < out.size(); ++i)
            if (out[i] == '.')
                out[i] = decimalPoint;
}

// A column's name as a cell: quoted, its quotation marks doubled, where it holds the
// separator, a quotation mark or a line break.
QByteArray nameCell(const QString& name, char separator) {
    QByteArray cell = name.toUtf8();
    if (!cell.contains(separator) && !cell.contains('"') && !cell.contains('\n') &&
        !cell.contains('\r'))
        return cell;
    // The inner marks are doubled before the outer ones are added, or the outer ones would be
    // doubled too: big "hare" becomes "big ""hare""".
    cell.replace("\"", "\"\"");
    return '"' + cell + '"';
}

QByteArray header(const RunCsvOptions& options, bool reference) {
    const QString prey = options.preyColumn.isEmpty() ? QStringLiteral("prey") : options.preyColumn;
    const QString predator =
        options.predatorColumn.isEmpty() ? QStringLiteral("predator") : options.predatorColumn;
    const char s = options.separator;
    // The separator is wrapped in a QByteArray because adding a char to the literal "t" would move
    // the pointer instead of joining text. The suffix _reference further down is added before
    // nameCell, so it falls inside the quotes of a quoted name.
    QByteArray text = "t" + QByteArray(1, s) + nameCell(prey, s) + s + nameCell(predator, s);
    if (reference)
        text += s + nameCell(prey + QStringLiteral("_reference"), s) + s +
                nameCell(predator + QStringLiteral("_reference"), s);
    return text + '\n';
}

} // namespace

// Both characters change together: with a decimal comma and a comma between the columns, 1,5 would
// read as two cells.
RunCsvOptions forSpreadsheetsIn(RunCsvOptions options, const QLocale& locale) {
    if (locale.decimalPoint() == QStringLiteral(",")) {
        options.separator = ';';
        options.decimalPoint = ',';
    }
    return options;
}

bool writeRunCsv(QIODevice& out, const TSimulationValues& times, const TSimulationValues& preys,
                 const TSimulationValues& predators, qsizetype every,
                 const ReferenceSolution* reference) {
    RunCsvOptions options;
    options.every = every;
    return writeRunCsv(out, times, preys, predators, options, reference);
}

bool writeRunCsv(QIODevice& out, const TSimulationValues& times, const TSimulationValues& preys,
                 const TSimulationValues& predators, const RunCsvOptions& options,
                 const ReferenceSolution* reference) {
    // Written in pieces as the rows are made, so a long run never holds its whole text.
    constexpr qsizetype kPiece = 64 * 1024;
    // An interval of 0 would make the remainder in the loop a division by zero; 0 and negative
    // values count as 1, which writes every sample.
    const qsizetype every = std::max<qsizetype>(options.every, 1);
    const char separator = options.separator;
    const char point = options.decimalPoint;
    // The header waits in the same buffer as the rows, so a run without samples still writes it
    // through the final flush.
    QByteArray text = header(options, reference != nullptr);
    // Room for a piece and the row that takes it past the limit: five numbers of at most 24
    // characters, four separators and a line feed make 125 bytes.
    text.reserve(kPiece + 256);
    // Empties the buffer even when the write failed; both callers then return false and use the
    // text no further.
    const auto flush = [&] {
        const bool written = writeAll(out, text);
        text.clear();
        return written;
    };
    // The size is unsigned, so size() - 1 of an empty series would wrap around to a huge index.
    // The loop tests for an empty series again, since last is 0 there as well.
    const std::size_t last = times.empty() ? 0 : times.size() - 1;
    for (std::size_t i = 0; !times.empty() && i <= last; ++i) {
        // With 8 samples and an interval of 3, the rows are those of samples 0, 3, 6 and 7. The
        // rows index preys and predators by the position in times, so both must be at least as
        // long as times.
        if (i % static_cast<std::size_t>(every) != 0 && i != last)
            continue;
        appendNumber(text, times[i], point);
        text.append(separator);
        appendNumber(text, preys[i], point);
        text.append(separator);
        appendNumber(text, predators[i], point);
        // Only the length of Preys is tested, so the reference's Predators must be at least as
        // long.
        if (reference && i < reference->Preys.size()) {
            text.append(separator);
            appendNumber(text, reference->Preys[i], point);
            text.append(separator);
            appendNumber(text, reference->Predators[i], point);
        } else if (reference) {
            // Two bare separators keep the row at five columns once the reference has ended.
            text.append(separator);
            text.append(separator);
        }
        text.append('\n');
        // The size is tested only after a whole row, so a piece never ends inside one. The first
        // failed write ends the export.
        if (text.size() >= kPiece && !flush())
            return false;
    }
    return flush();
}

QByteArray runCsv(const TSimulationValues& times, const TSimulationValues& preys,
                  const TSimulationValues& predators, qsizetype every,
                  const ReferenceSolution* reference) {
    RunCsvOptions options;
    options.every = every;
    return runCsv(times, preys, predators, options, reference);
}

QByteArray runCsv(const TSimulationValues& times, const TSimulationValues& preys,
                  const TSimulationValues& predators, const RunCsvOptions& options,
                  const ReferenceSolution* reference) {
    QByteArray csv;
    // The buffer writes straight into csv, so the text is complete there as soon as writeRunCsv
    // returns.
    QBuffer buffer(&csv);
    buffer.open(QIODevice::WriteOnly);
    writeRunCsv(buffer, times, preys, predators, options, reference);
    return csv;
}

QByteArray sweepCsv(const std::vector<core::SweepPoint>& points) {
    QByteArray text("value,prey_low,prey_high,predator_low,predator_high,equilibrium_prey,"
                    "equilibrium_predator,stability,period\n");
    for (const core::SweepPoint& point : points) {
        for (const double value :
             {point.value, point.preyLow, point.preyHigh, point.predatorLow, point.predatorHigh}) {
            // Each of these five numbers brings its own comma, so the next cell is already open
            // when the equilibrium is written.
            appendNumber(text, value);
            text += ',';
        }
        if (const auto& e = point.equilibrium) {
            appendNumber(text, e->N);
            text += ',';
            appendNumber(text, e->P);
            text += ',';
            // Kind is asked before stability: an equilibrium with prey alone is labelled
            // prey-only, whatever its stability.
            if (e->kind == core::Equilibrium::Kind::PreyOnly)
                text += "prey-only";
            else
                text += e->stability == core::Stability::Stable    ? "stable"
                        : e->stability == core::Stability::Neutral ? "neutral"
                                                                   : "unstable";
        } else {
            // These two commas and the one after the branch leave three empty cells, for prey,
            // predator and stability, so the period stays in its column.
            text += ",,";
        }
        text += ',';
        if (point.period)
            appendNumber(text, *point.period);
        text += '\n';
    }
    return text;
}

QByteArray seedsCsv(const core::SeedsResult& result) {
    QByteArray text("t,runs,prey_extinct,predator_extinct,prey_median,prey_5,prey_95,"
                    "predator_median,predator_5,predator_95\n");
    for (const core::SeedsRow& row : result.rows) {
        appendNumber(text, row.t);
        text += ',' + QByteArray::number(row.runs);
        // The order of this list must match the header above; nothing else ties a number to its
        // column.
        for (const double value : {row.preyExtinct, row.predatorExtinct, row.preyMedian, row.prey5,
                                   row.prey95, row.predatorMedian, row.predator5, row.predator95}) {
            text += ',';
            appendNumber(text, value);
        }
        text += '\n';
    }
    return text;
}
