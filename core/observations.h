// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Observed counts of the two species, and the reader of the tables they come in: CSV with a
// full stop (the program's own export, "t,prey,predator"), a spreadsheet's semicolons with a
// decimal comma, or tab-separated text as a spreadsheet copies it.
namespace core {

// Counts observed at times in years from the run's start; NaN where a species was not counted.
struct Observations {
    std::vector<double> times, preys, predators;
    // Where the table gave calendar years: the year of its first row, which is time 0.
    std::optional<double> firstYear;

    bool empty() const { return times.empty(); }
    // Equal to the bit, a NaN (a gap) equal to a NaN.
    friend bool operator==(const Observations& a, const Observations& b);
};

// Why a table cannot be read.
enum class ObservationsProblem {
    None,
    Empty,         // no row of numbers
    NotATable,     // one column only, binary data, or a row with more cells than the header
    NoCounts,      // a time column, but no count of either species
    NotANumber,    // a cell that is no number (or an infinity or NaN)
    NegativeCount, // a count below 0
    NegativeTime,  // a time before the run's start
    TimeBackwards, // a time not after the row before
    TimeMissing,   // counts without a time
    TooLarge,      // more than kObservationsByteLimit bytes or kObservationsRowLimit rows
    NotUtf8,       // bytes that are not UTF-8
};

// A table of observations is a few hundred rows; anything beyond these is not one.
constexpr std::size_t kObservationsByteLimit = 1024 * 1024;
constexpr std::size_t kObservationsRowLimit = 100000;
// A first time from this on is a calendar year.
constexpr double kFirstCalendarYear = 1000;

struct ObservationsRead {
    Observations observations;
    ObservationsProblem problem = ObservationsProblem::None;
    int line = 0;     // the line of the problem, from 1 (0 for the whole text)
    std::string cell; // the cell at fault, cut to 40 bytes
};

// The table in text. The first line names the columns (t, time or year; prey or N; predator
// or P; in any order, in English or German, a unit in brackets after a name allowed; columns
// of other names are left out, unless no species is named: then the first two of them are prey
// and predator), or holds numbers, the columns then being time, prey and predator in that order.
// The separator is the first line's: a tab, a semicolon (the decimal mark then a comma or a full
// stop, as with a tab), else a comma. Empty lines and lines beginning with # are left out; an empty
// cell is a gap. Times that begin at a calendar year are taken relative to the first row.
ObservationsRead readObservations(std::string_view text);

} // namespace core
