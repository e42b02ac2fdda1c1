// SPDX-License-Identifier: GPL-3.0-or-later
// Reading observed counts: the program's own CSV, a spreadsheet's semicolons and decimal
// commas, tab-separated text as a spreadsheet copies it, gaps, calendar years; and each way a
// table is refused, with its line. Every case reads alike whatever the C++ locale.

#include "core/observations.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <string>

namespace {

using namespace core;

// Runs tables of text through readObservations and compares the outcome with what each row
// expects: the counts for a good table, the problem and line for a bad one. Both table tests run
// once per locale, which the fixture sets before each test and undoes after it, as locales are
// shared by the whole process. A missing count is a NaN, which is unequal even to itself, so the
// comparisons rest on the == of Observations treating gaps as equal. The last test checks that
// operator by itself.
constexpr double kGap = std::numeric_limits<double>::quiet_NaN();

struct Good {
    const char* name;
    std::string text;
    // In the order times, preys, predators, first year. Times count from the first calendar year:
    // 1900 and 1901 become 0 and 1 with 1900 kept apart, while times such as 0 and 2 leave the
    // year empty.
    Observations expected;
};

const Good kGood[] = {
    {"own export", "t,prey,predator\n0,35,5\n1,40.5,6\n", {{0, 1}, {35, 40.5}, {5, 6}, {}}},
    {"columns in another order, other columns left out, CR LF",
     "predator,t,prey_reference,prey\r\n5,0,1,35\r\n6,1,2,40\r\n",
     {{0, 1}, {35, 40}, {5, 6}, {}}},
    {"semicolons and decimal commas",
     "Jahr;Beute;Räuber\n0;30,5;4\n2;1e3;0,25\n",
     {{0, 2}, {30.5, 1000}, {4, 0.25}, {}}},
    {"tabs from a spreadsheet, quoted, a unit after a name",
     "\"Year\"\tHares [thousands]\tLynx\n1900\t\"30,0\"\t4,0\n1901\t47.2\t6.1\n",
     {{0, 1}, {30, 47.2}, {4, 6.1}, 1900}},
    {"gaps, an empty column, empty and comment lines, no final line break",
     "t,prey,predator\n# counted by the class\n\n0,,5\n0.5,12,\n,,\n1,13,7",
     {{0, 0.5, 1}, {kGap, 12, 13}, {5, kGap, 7}, {}}},
    {"a time named, the species not: the next columns are prey and predator",
     "Jahr\tHase\tLuchs\tBemerkung\n1900\t30\t4\tkalt\n",
     {{0}, {30}, {4}, 1900}},
    {"no header: time, prey, predator",
     "1900;30;4\n1901;47,2\n",
     {{0, 1}, {30, 47.2}, {4, kGap}, 1900}},
    {"one species only, byte-order mark, plus sign",
     "\xEF\xBB\xBFt,prey\n0,+3\n1,4\n",
     {{0, 1}, {3, 4}, {}, {}}},
};

struct Bad {
    const char* name;
    std::string text;
    ObservationsProblem problem;
    // Counted from 1 with the header, comment and empty lines included; 0 where the problem
    // belongs to no single line.
    int line;
};

// The binary case gives its length because a plain literal would end at the null byte inside it.
// In the case of a decimal comma between commas, "1,2,5" splits into three cells under two names,
// so it is refused as a table and not as a number. The last case exceeds the limit by the 7 bytes
// of its header line.
const Bad kBad[] = {
    {"empty", "", ObservationsProblem::Empty, 0},
    {"a header alone", "t,prey,predator\n", ObservationsProblem::Empty, 0},
    {"one column", "a lesson\nnot a table\n", ObservationsProblem::NotATable, 1},
    {"binary", std::string("t,prey\n0,1\n\x01\x02\0\x03,4\n", 17), ObservationsProblem::NotATable,
     3},
    {"more cells than names", "t,prey\n0,1\n1,2,3\n", ObservationsProblem::NotATable, 3},
    {"two prey columns", "t,prey,N\n0,1,2\n", ObservationsProblem::NotATable, 1},
    {"a negative count", "t,prey,predator\n0,1,2\n1,3,-2\n", ObservationsProblem::NegativeCount, 3},
    {"time going backwards", "t,prey\n0,1\n2,1\n1,1\n", ObservationsProblem::TimeBackwards, 4},
    {"a time repeated", "t,prey\n0,1\n0,1\n", ObservationsProblem::TimeBackwards, 3},
    {"a negative time", "t,prey\n-1,1\n", ObservationsProblem::NegativeTime, 2},
    {"text in a number column", "t,prey\n0,1\n1,many\n", ObservationsProblem::NotANumber, 3},
    {"a decimal comma between commas", "t,prey\n0,1\n1,2,5\n", ObservationsProblem::NotATable, 3},
    {"an infinity", "t;prey\n0;inf\n", ObservationsProblem::NotANumber, 2},
    {"a number beyond a double", "t,prey\n0,1e400\n", ObservationsProblem::NotANumber, 2},
    {"counts without a time", "t,prey\n0,1\n,3\n", ObservationsProblem::TimeMissing, 3},
    {"no counts at all", "t,prey,predator\n0,,\n1,,\n", ObservationsProblem::NoCounts, 0},
    {"not UTF-8", "t,prey\n0,1\n1,\xE4\n", ObservationsProblem::NotUtf8, 3},
    {"too large", "t,prey\n" + std::string(kObservationsByteLimit, '\n'),
     ObservationsProblem::TooLarge, 0},
};

// A C++ locale whose numbers have a decimal comma, for the runs under a German locale.
struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

class Observed : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // Compared as a string, since == on two char pointers would compare addresses.
        if (std::string(GetParam()) == "de_DE") {
            std::setlocale(LC_ALL, "de_DE.UTF-8"); // where the system has it
            // The locale owns the facet and deletes it with its last user. Having no name, this
            // locale leaves the C locale set above as it is. Where the system lacks the German
            // locale, the C++ side still has its decimal comma.
            std::locale::global(std::locale(std::locale::classic(), new Comma));
        }
    }
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        // The classic locale must come back, or later tests in the process would run with the
        // comma.
        std::locale::global(std::locale::classic());
    }
};

TEST_P(Observed, GoodTablesReadToTheirCounts) {
    for (const Good& c : kGood) {
        SCOPED_TRACE(c.name);
        const ObservationsRead read = readObservations(c.text);
        EXPECT_EQ(read.problem, ObservationsProblem::None) << "line " << read.line;
        // A copy, since the shared row is const and its columns may need filling: "one species
        // only" lists no predators for its two times, so they become two gaps.
        Observations expected = c.expected;
        // A species not in the table is a gap in every row.
        for (auto* column : {&expected.preys, &expected.predators})
            column->resize(expected.times.size(), kGap);
        EXPECT_TRUE(read.observations == expected);
    }
}

TEST_P(Observed, BadTablesNameTheirLineAndReason) {
    for (const Bad& c : kBad) {
        SCOPED_TRACE(c.name);
        const ObservationsRead read = readObservations(c.text);
        EXPECT_EQ(read.problem, c.problem);
        EXPECT_EQ(read.line, c.line);
        EXPECT_TRUE(read.observations.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, Observed, testing::Values("C", "de_DE"));

TEST(Observations, GapsAreEqualButNumbersAreComparedToTheBit) {
    const Observations a{{0}, {kGap}, {-0.0}, {}};
    Observations b{{0}, {kGap}, {-0.0}, {}};
    EXPECT_TRUE(a == b);
    // As doubles 0.0 and −0.0 compare equal, so only a comparison of bits tells these apart.
    b.predators = {0.0};
    EXPECT_FALSE(a == b);
    // Puts the predators back, so that the first year is the one difference left for the last
    // check.
    b.predators = {-0.0};
    b.firstYear = 1900;
    EXPECT_FALSE(a == b);
}

} // namespace
