// SPDX-License-Identifier: GPL-3.0-or-later
#include "observed_csv.h"

#include <QList>

#include <charconv>
#include <cmath>

namespace {

void appendNumber(QByteArray& out, double value) {
    if (std::isnan(value))
        return;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value);
    out.append(buffer, result.ptr - buffer);
}

void appendObserved(QByteArray& out, const core::Observations& o, std::size_t i) {
    out += ',';
    appendNumber(out, o.preys[i]);
    out += ',';
    appendNumber(out, o.predators[i]);
}

} // namespace

QByteArray withObservedColumns(const QByteArray& runCsv, const core::Observations& o) {
    if (o.empty() || runCsv.isEmpty())
        return runCsv;
    QList<QByteArray> lines = runCsv.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    const QByteArray emptyRun(lines.front().count(','), ','); // the run cells after t
    QByteArray out = lines.front() + ",prey_observed,predator_observed\n";
    std::size_t next = 0;
    const auto ownRow = [&](std::size_t i) {
        appendNumber(out, o.times[i]);
        out += emptyRun;
        appendObserved(out, o, i);
        out += '\n';
    };
    for (qsizetype k = 1; k < lines.size(); ++k) {
        const QByteArray& line = lines[k];
        const qsizetype comma = line.indexOf(',');
        double t = 0;
        std::from_chars(line.constData(), line.constData() + (comma < 0 ? line.size() : comma), t);
        while (next < o.times.size() && o.times[next] < t)
            ownRow(next++);
        out += line;
        if (next < o.times.size() && o.times[next] == t)
            appendObserved(out, o, next++);
        else
            out += ",,";
        out += '\n';
    }
    while (next < o.times.size())
        ownRow(next++);
    return out;
}
