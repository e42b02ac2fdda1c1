// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_csv.h"

#include "whole_file.h"

#include <QBuffer>

#include <charconv>

namespace {

// A zero is written 0 whatever its sign: a population of -0 (a negative underflow read as
// zero) is none.
void appendNumber(QByteArray& out, double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0 : value);
    out.append(buffer, result.ptr - buffer);
}

} // namespace

bool writeRunCsv(QIODevice& out, const TSimulationValues& times, const TSimulationValues& preys,
                 const TSimulationValues& predators, qsizetype every,
                 const ReferenceSolution* reference) {
    // Written in pieces as the rows are made, so a long run never holds its whole text.
    constexpr qsizetype kPiece = 64 * 1024;
    QByteArray text(reference ? "t,prey,predator,prey_reference,predator_reference\n"
                              : "t,prey,predator\n");
    text.reserve(kPiece + 256);
    const auto flush = [&] {
        const bool written = writeAll(out, text);
        text.clear();
        return written;
    };
    const std::size_t last = times.empty() ? 0 : times.size() - 1;
    for (std::size_t i = 0; !times.empty() && i <= last; ++i) {
        if (i % static_cast<std::size_t>(every) != 0 && i != last)
            continue;
        appendNumber(text, times[i]);
        text.append(',');
        appendNumber(text, preys[i]);
        text.append(',');
        appendNumber(text, predators[i]);
        if (reference && i < reference->Preys.size()) {
            text.append(',');
            appendNumber(text, reference->Preys[i]);
            text.append(',');
            appendNumber(text, reference->Predators[i]);
        } else if (reference) {
            text.append(",,");
        }
        text.append('\n');
        if (text.size() >= kPiece && !flush())
            return false;
    }
    return flush();
}

QByteArray runCsv(const TSimulationValues& times, const TSimulationValues& preys,
                  const TSimulationValues& predators, qsizetype every,
                  const ReferenceSolution* reference) {
    QByteArray csv;
    QBuffer buffer(&csv);
    buffer.open(QIODevice::WriteOnly);
    writeRunCsv(buffer, times, preys, predators, every, reference);
    return csv;
}

QByteArray sweepCsv(const std::vector<core::SweepPoint>& points) {
    QByteArray text("value,prey_low,prey_high,predator_low,predator_high,equilibrium_prey,"
                    "equilibrium_predator,stability,period\n");
    for (const core::SweepPoint& point : points) {
        for (const double value :
             {point.value, point.preyLow, point.preyHigh, point.predatorLow, point.predatorHigh}) {
            appendNumber(text, value);
            text += ',';
        }
        if (const auto& e = point.equilibrium) {
            appendNumber(text, e->N);
            text += ',';
            appendNumber(text, e->P);
            text += ',';
            if (e->kind == core::Equilibrium::Kind::PreyOnly)
                text += "prey-only";
            else
                text += e->stability == core::Stability::Stable    ? "stable"
                        : e->stability == core::Stability::Neutral ? "neutral"
                                                                   : "unstable";
        } else {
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
        for (const double value : {row.preyExtinct, row.predatorExtinct, row.preyMedian, row.prey5,
                                   row.prey95, row.predatorMedian, row.predator5, row.predator95}) {
            text += ',';
            appendNumber(text, value);
        }
        text += '\n';
    }
    return text;
}
