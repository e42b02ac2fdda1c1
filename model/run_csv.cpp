#include "run_csv.h"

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

QByteArray runCsv(const TSimulationValues& times, const TSimulationValues& preys,
                  const TSimulationValues& predators, qsizetype every,
                  const ReferenceSolution* reference) {
    QByteArray out(reference ? "t,prey,predator,prey_reference,predator_reference\n"
                             : "t,prey,predator\n");
    if (times.empty())
        return out;
    const std::size_t last = times.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        if (i % static_cast<std::size_t>(every) != 0 && i != last)
            continue;
        appendNumber(out, times[i]);
        out.append(',');
        appendNumber(out, preys[i]);
        out.append(',');
        appendNumber(out, predators[i]);
        if (reference && i < reference->Preys.size()) {
            out.append(',');
            appendNumber(out, reference->Preys[i]);
            out.append(',');
            appendNumber(out, reference->Predators[i]);
        } else if (reference) {
            out.append(",,");
        }
        out.append('\n');
    }
    return out;
}
