// SPDX-License-Identifier: GPL-3.0-or-later
#include "observed_csv.h"

#include <QList>

#include <charconv>
#include <cmath>

namespace {

// Appends the shortest text that reads back as the same double, whatever the locale. NaN marks a
// gap and appends nothing, and -0 is written as 0. The longest such text has 24 characters, so the
// buffer suffices.
void appendNumber(QByteArray& out, double value, char decimalPoint) {
    if (std::isnan(value))
        return;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value);
    QByteArray text(buffer, result.ptr - buffer);
    if (decimalPoint != '.')
        text.replace('.', decimalPoint);
    out += text;
}

} // namespace

// Merges two sequences by time in a single pass, so both the run's rows and the observations must
// be in ascending order.
QByteArray withObservedColumns(const QByteArray& runCsv, const core::Observations& o,
                               char separator, char decimalPoint) {
    if (o.empty() || runCsv.isEmpty())
        return runCsv;
    QList<QByteArray> lines = runCsv.split('\n');
    // A final line break leaves an empty piece after the split, which would otherwise become a row
    // of its own.
    if (lines.last().isEmpty())
        lines.removeLast();
    // The run cells after t, counted in a row of numbers (a quoted name in the header may hold
    // the separator).
    const QByteArray& counted = lines.size() > 1 ? lines[1] : lines.front();
    // For a row "0,10,5" this is ",,", so an observation at 0.5 of 12 and 3 becomes "0.5,,,12,3".
    const QByteArray emptyRun(counted.count(separator), separator);
    const auto appendObserved = [&](QByteArray& row, std::size_t i) {
        row += separator;
        appendNumber(row, o.preys[i], decimalPoint);
        row += separator;
        appendNumber(row, o.predators[i], decimalPoint);
    };
    QByteArray out =
        lines.front() + separator + "prey_observed" + separator + "predator_observed\n";
    std::size_t next = 0;
    const auto ownRow = [&](std::size_t i) {
        appendNumber(out, o.times[i], decimalPoint);
        out += emptyRun;
        appendObserved(out, i);
        out += '\n';
    };
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const QByteArray& line = lines[k];
        const qsizetype end = line.indexOf(separator);
        QByteArray time = line.left(end < 0 ? line.size() : end);
        // from_chars accepts only a point as the decimal mark.
        if (decimalPoint != '.')
            time.replace(decimalPoint, '.');
        double t = 0;
        std::from_chars(time.constData(), time.constData() + time.size(), t);
        while (next < o.times.size() && o.times[next] < t)
            ownRow(next++);
        out += line;
        // The match is exact: an observation shares a row only if its time equals the double the
        // written time reads as.
        if (next < o.times.size() && o.times[next] == t)
            appendObserved(out, next++);
        else
            out += QByteArray(2, separator);
        out += '\n';
    }
    // Observations later than the run's last sample follow at the end.
    while (next < o.times.size())
        ownRow(next++);
    return out;
}
