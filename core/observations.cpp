// SPDX-License-Identifier: GPL-3.0-or-later
#include "observations.h"

#include "decimal_number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace core {

// Turns the text of a table into three parallel vectors of times, prey and predators, and compares
// two such sets. The first line with content fixes the separator, the decimal mark and the role of
// each column. Each later one is split into cells, converted to numbers and appended as one
// sample. The first problem found ends the reading and discards the samples gathered so far.
bool operator==(const Observations& a, const Observations& b) {
    // By memcpy, not std::bit_cast, which the browser edition's C++ library lacks.
    const auto bits = [](double x) {
        std::uint64_t word = 0;
        std::memcpy(&word, &x, sizeof word);
        return word;
    };
    // Comparing bits tells 0.0 from −0.0. The four-iterator std::equal also returns false when the
    // lengths differ.
    const auto same = [&bits](const std::vector<double>& x, const std::vector<double>& y) {
        return std::equal(x.begin(), x.end(), y.begin(), y.end(), [&bits](double u, double v) {
            return bits(u) == bits(v) || (std::isnan(u) && std::isnan(v));
        });
    };
    // The reader sets firstYear only to a finite year of at least 1000, where == and equal bits
    // agree.
    return same(a.times, b.times) && same(a.preys, b.preys) && same(a.predators, b.predators) &&
           a.firstYear == b.firstYear;
}

namespace {

// Stands for an uncounted species in the vectors, but for an unreadable cell when number returns
// it, so the reader must reject the second before storing a value.
constexpr double kGap = std::numeric_limits<double>::quiet_NaN();

// Whether the bytes are UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool isUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t code = 0;
        // C0 and C1 could only begin overlong forms, so leaving them out here spares two-byte
        // sequences the range check below.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1Fu;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0Fu;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07u;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails here, before the loop would read past
        // it.
        if (s.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0u) != 0x80u)
                return false;
            // Each continuation byte adds six bits: C3 A4 gives 3, then 3·64 + 0x24 = 0xE4, which
            // is ä.
            code = (code << 6) | (next & 0x3Fu);
        }
        // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, an overlong form, and
        // ED A0 80 to the surrogate D800.
        if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        i += length;
    }
    return true;
}

// Returns a view into the same characters, so it is valid only as long as they are. Blanks inside
// the quotes go too, by recursion, and a cell of two quotes alone becomes empty, hence a gap.
std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    // A spreadsheet quotes cells now and then.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        s = trimmed(s.substr(1, s.size() - 2));
    return s;
}

// Gives at least one cell, even for an empty line, and a trailing separator adds an empty one:
// "1;2;" has three.
std::vector<std::string_view> cells(std::string_view line, char separator) {
    std::vector<std::string_view> out;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = line.find(separator, begin);
        out.push_back(
            trimmed(line.substr(begin, end == std::string_view::npos ? end : end - begin)));
        if (end == std::string_view::npos)
            return out;
        begin = end + 1;
    }
}

// A cell as a number: nullopt where it is empty, NaN where it is no finite number.
std::optional<double> number(std::string_view cell, bool decimalComma) {
    if (cell.empty())
        return std::nullopt;
    std::string digits(cell);
    // "+5" is read as "5", but "+-5" keeps its plus, so that dropping it cannot turn the cell into
    // −5.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-')
        digits.erase(0, 1);
    // Both marks work here: "1,5" becomes "1.5" and "1.5" stays. Grouped thousands do not:
    // "1.234,5" turns into "1.234.5".
    if (decimalComma)
        std::replace(digits.begin(), digits.end(), ',', '.');
    double value = 0;
    const char* const end = digits.data() + digits.size();
    const auto result = readDecimal(digits.data(), end, value);
    // The whole cell must be used up, so "12abc" is refused. An out-of-range number gets past this
    // test because value still holds its initial 0.
    if (result.ptr != end || !std::isfinite(value))
        return kGap;
    // A number too small for a double is 0; from_chars leaves the value as it was for both.
    if (result.ec == std::errc::result_out_of_range)
        return digits.find("e-") != std::string::npos || digits.find("E-") != std::string::npos
                   ? 0.0
                   : kGap;
    if (result.ec != std::errc())
        return kGap;
    return value;
}

enum class Column { Other, Time, Prey, Predator };

// A header's name, lower case, without a unit in brackets after it.
Column columnNamed(std::string_view name) {
    // Only ASCII letters are lowered; the bytes of ä pass unchanged, so "Räuber" matches its
    // entry.
    std::string lower;
    for (const char c : name) {
        if (c == '[' || c == '(')
            break;
        lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // Cutting "Prey (thousands)" at the bracket leaves a blank at the end. The trimmed view points
    // into lower, so it is copied before lower is assigned.
    lower = std::string(trimmed(lower));
    static constexpr std::array<std::pair<std::string_view, Column>, 20> kNames{{
        {"t", Column::Time},
        {"time", Column::Time},
        {"year", Column::Time},
        {"years", Column::Time},
        {"zeit", Column::Time},
        {"jahr", Column::Time},
        {"jahre", Column::Time},
        {"prey", Column::Prey},
        {"n", Column::Prey},
        {"beute", Column::Prey},
        {"hare", Column::Prey},
        {"hares", Column::Prey},
        {"predator", Column::Predator},
        {"predators", Column::Predator},
        {"p", Column::Predator},
        {"räuber", Column::Predator},
        {"lynx", Column::Predator},
        {"preys", Column::Prey},
        {"beutetiere", Column::Prey},
        {"raeuber", Column::Predator},
    }};
    for (const auto& [known, column] : kNames)
        if (lower == known)
            return column;
    return Column::Other;
}

std::string cut(std::string_view cell) {
    return std::string(cell.substr(0, 40));
}

} // namespace

ObservationsRead readObservations(std::string_view text) {
    ObservationsRead read;
    const auto fail = [&read](ObservationsProblem problem, int line, std::string_view cell = {}) {
        read.observations = {};
        read.problem = problem;
        read.line = line;
        read.cell = cut(cell);
        return read;
    };
    if (text.size() > kObservationsByteLimit)
        return fail(ObservationsProblem::TooLarge, 0);
    // Left in place, the byte order mark would become part of the first column's name, and "t"
    // would not be recognised.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);

    std::vector<Column> columns;
    char separator = ',';
    bool decimalComma = false;
    bool header = false;
    std::size_t rows = 0;
    std::size_t begin = 0;
    Observations& o = read.observations;
    // Blank lines and comments count too, so a reported line number matches the text as an editor
    // shows it.
    for (int line = 1; begin < text.size(); ++line) {
        std::size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view raw = text.substr(begin, end - begin);
        // A CR LF pair is one line break; taken as two it would double the line numbers. At the
        // end of the text begin moves past it and the loop ends.
        begin = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        // A NUL byte is valid UTF-8, so isUtf8 would let it through.
        if (raw.find('\0') != std::string_view::npos)
            return fail(ObservationsProblem::NotATable, line);
        if (!isUtf8(raw))
            return fail(ObservationsProblem::NotUtf8, line);
        const std::string_view content = trimmed(raw);
        if (content.empty() || content.front() == '#')
            continue;

        if (columns.empty()) {
            // The comma comes last because it may be a decimal mark: "0;1,5;2" is three cells, the
            // second 1.5.
            separator = raw.find('\t') != std::string_view::npos  ? '\t'
                        : raw.find(';') != std::string_view::npos ? ';'
                                                                  : ',';
            decimalComma = separator != ',';
            const std::vector<std::string_view> names = cells(raw, separator);
            if (names.size() < 2)
                return fail(ObservationsProblem::NotATable, line, content);
            // One cell that is not a number makes the line a header: "t,30,4" is one, "0,30,4" is
            // data. Empty cells decide nothing.
            header = std::any_of(names.begin(), names.end(), [&](std::string_view name) {
                const std::optional<double> value = number(name, decimalComma);
                return value && std::isnan(*value);
            });
            for (const std::string_view name : names)
                columns.push_back(header ? columnNamed(name) : Column::Other);
            // Without names the columns are time, prey and predator in turn.
            if (std::count(columns.begin(), columns.end(), Column::Time) != 1) {
                static constexpr Column kOrder[] = {Column::Time, Column::Prey, Column::Predator};
                for (std::size_t i = 0; i < columns.size(); ++i)
                    columns[i] = i < 3 ? kOrder[i] : Column::Other;
            }
            // A time named but neither species: the next columns are prey and predator.
            if (std::count(columns.begin(), columns.end(), Column::Prey) == 0 &&
                std::count(columns.begin(), columns.end(), Column::Predator) == 0) {
                Column next = Column::Prey;
                // For "year,rabbits,foxes" rabbits becomes the prey and foxes the predator; next
                // then turns to Other, and further columns stay left out.
                for (Column& column : columns)
                    if (column == Column::Other && next != Column::Other) {
                        column = next;
                        next = next == Column::Prey ? Column::Predator : Column::Other;
                    }
            }
            // With two columns for one species the later cell would overwrite the earlier in every
            // row. A table with just one species is accepted.
            if (std::count(columns.begin(), columns.end(), Column::Prey) > 1 ||
                std::count(columns.begin(), columns.end(), Column::Predator) > 1)
                return fail(ObservationsProblem::NotATable, line, content);
            // Without a header this first line is itself a sample and goes on to be read below.
            if (header)
                continue;
        }

        // Split from raw, not content: trimming would remove a leading tab, and an empty first
        // cell would shift the others one column to the left.
        const std::vector<std::string_view> row = cells(raw, separator);
        // Guards columns[i] below. A shorter row is fine, its absent cells being gaps.
        if (row.size() > columns.size())
            return fail(ObservationsProblem::NotATable, line, content);
        if (++rows > kObservationsRowLimit)
            return fail(ObservationsProblem::TooLarge, line);
        std::optional<double> time;
        double prey = kGap, predator = kGap;
        bool counted = false;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (columns[i] == Column::Other)
                continue;
            const std::optional<double> value = number(row[i], decimalComma);
            if (!value)
                continue;
            // Must precede the test for a negative count, which is false for NaN; the bad cell
            // would otherwise be stored as a gap.
            if (std::isnan(*value))
                return fail(ObservationsProblem::NotANumber, line, row[i]);
            if (columns[i] == Column::Time) {
                time = *value;
                continue;
            }
            // "-0" passes this test and is stored as plain 0.0, so that it equals "0" in the
            // bitwise comparison.
            if (*value < 0)
                return fail(ObservationsProblem::NegativeCount, line, row[i]);
            (columns[i] == Column::Prey ? prey : predator) = *value == 0 ? 0.0 : *value;
            counted = true;
        }
        // A row with neither time nor counts, such as one with only a note in another column, is
        // skipped.
        if (!time) {
            if (counted)
                return fail(ObservationsProblem::TimeMissing, line, content);
            continue;
        }
        // Only the first stored row decides: 1900, 1901 become 0, 1, whereas in a table starting
        // at 0 a later 1000 stays 1000.
        if (o.times.empty() && *time >= kFirstCalendarYear)
            o.firstYear = *time;
        const double t = o.firstYear ? *time - *o.firstYear : *time;
        if (t < 0 && o.times.empty())
            return fail(ObservationsProblem::NegativeTime, line, content);
        // Keeps times strictly increasing, so a repeated time fails as well. A later negative time
        // also ends here, since the first is at least 0.
        if (!o.times.empty() && !(t > o.times.back()))
            return fail(ObservationsProblem::TimeBackwards, line, content);
        // The three vectors grow together, one index per sample. A row with a time but no counts
        // is kept, with both gaps.
        o.times.push_back(t == 0 ? 0.0 : t);
        o.preys.push_back(prey);
        o.predators.push_back(predator);
    }
    // Tested before the counts, which would also be absent here, so that a table without samples
    // is reported as Empty.
    if (o.times.empty())
        return fail(ObservationsProblem::Empty, 0);
    const auto counted = [](const std::vector<double>& v) {
        return std::any_of(v.begin(), v.end(), [](double x) { return !std::isnan(x); });
    };
    if (!counted(o.preys) && !counted(o.predators))
        return fail(ObservationsProblem::NoCounts, 0);
    return read;
}

} // namespace core
