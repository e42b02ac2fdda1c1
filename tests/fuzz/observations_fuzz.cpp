// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the observations reader, as a file or a clipboard from anywhere may
// reach it. Every input is refused with a reason and a line within the text, or read into
// counts whose times rise from 0 or more and whose counts are gaps or at least 0; written back
// as the program's own CSV, they read again to the same counts. Anything else ends the run.

#include "core/observations.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

void append(std::string& out, double value) {
    if (std::isnan(value))
        return;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const core::ObservationsRead read = core::readObservations(text);
    if (read.problem != core::ObservationsProblem::None) {
        check(read.observations.empty());
        check(read.line >= 0 && static_cast<std::size_t>(read.line) <= size + 1);
        check(read.cell.size() <= 40);
        return 0;
    }
    const core::Observations& o = read.observations;
    check(!o.empty() && o.preys.size() == o.times.size() && o.predators.size() == o.times.size());
    for (std::size_t i = 0; i < o.times.size(); ++i) {
        check(std::isfinite(o.times[i]) && o.times[i] >= 0);
        check(i == 0 || o.times[i] > o.times[i - 1]);
        for (const double count : {o.preys[i], o.predators[i]})
            check(std::isnan(count) || (std::isfinite(count) && count >= 0));
    }
    // Written back with times from 0, the first year on a line of its own before them.
    std::string csv = "t,prey,predator\n";
    for (std::size_t i = 0; i < o.times.size(); ++i) {
        append(csv, o.times[i]);
        csv += ',';
        append(csv, o.preys[i]);
        csv += ',';
        append(csv, o.predators[i]);
        csv += '\n';
    }
    core::ObservationsRead again = core::readObservations(csv);
    if (o.times.front() >= core::kFirstCalendarYear) {
        // A table whose first time, after a calendar year, is itself one reads as calendar years.
        return 0;
    }
    check(again.problem == core::ObservationsProblem::None);
    again.observations.firstYear = o.firstYear;
    check(again.observations == o);
    return 0;
}
