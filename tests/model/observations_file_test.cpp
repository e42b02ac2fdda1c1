// SPDX-License-Identifier: GPL-3.0-or-later
// Observed counts in lessons and files: a lesson keeps them in lines of its own and reads them
// back to the bit; a table that cannot be read says which file (or the clipboard) and which
// line, in a German locale as in C.

#include "lesson_file.h"
#include "locale_scope.h"
#include "observations_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kGap = std::numeric_limits<double>::quiet_NaN();

const char kLesson[] = "Fauvelin lesson 1.0\n"
                       "title =\nnote =\nprey-name = Hare\nprey = 30\nprey-growth = 0.5\n"
                       "capacity =\npredator-name = Lynx\npredator = 4\npredator-death = 0.8\n"
                       "predation = 0.02\npredator-growth = 0.02\nyears = 20\nlogistic = off\n"
                       "alternate = off\ninterval-ms = 1000\n";

TEST(LessonObservations, AreLinesOfTheirOwnThatReadBackToTheBit) {
    Lesson lesson = parseLessonFile(kLesson, "hares.fvl");
    ASSERT_EQ(lessonFileText(lesson), QByteArray(kLesson));
    lesson.observations = {{0, 1, 2.5}, {30, kGap, 0.1 + 0.2}, {4, 6.1, kGap}, 1900};
    const QByteArray text = lessonFileText(lesson);
    EXPECT_TRUE(text.endsWith("interval-ms = 1000\n"
                              "observed-first-year = 1900\n"
                              "observed = 0, 30, 4\n"
                              "observed = 1,, 6.1\n"
                              "observed = 2.5, 0.30000000000000004,\n"));
    const Lesson read = parseLessonFile(text, "hares.fvl");
    EXPECT_TRUE(read.observations == lesson.observations);
    EXPECT_TRUE(read == lesson);
}

TEST(LessonObservations, ABadRowNamesTheLessonsLine) {
    const QByteArray text =
        QByteArray(kLesson) + "observed = 0, 30, 4\nobserved = 1, 20, 5\nobserved = 1, 2, 3\n";
    EXPECT_THROW(
        {
            try {
                parseLessonFile(text, "hares.fvl");
            } catch (const LessonFileError& e) {
                EXPECT_EQ(e.message().toStdString(),
                          "\"hares.fvl\", line 19: the time goes backwards or repeats (\"1, 2, "
                          "3\"): each row must come after the one before.");
                throw;
            }
        },
        LessonFileError);
}

// A row holding carriage returns is more than one line to the table's reader: a bad row after
// them is still put on a line of the lesson, the last row's.
TEST(LessonObservations, ARowWithLineBreaksOfItsOwnStillNamesALineOfTheLesson) {
    const QByteArray text = QByteArray(kLesson) + "observed = 0, 30, 4\nobserved = 1, 47.2, 6" +
                            QByteArray(40, '\r') + ".1\n";
    try {
        parseLessonFile(text, "hares.fvl");
        ADD_FAILURE() << "read";
    } catch (const LessonFileError& e) {
        EXPECT_TRUE(e.message().startsWith("\"hares.fvl\", line 18: "))
            << e.message().toStdString();
    }
}

QString failure(const std::function<void()>& read) {
    try {
        read();
    } catch (const ObservationsFileError& e) {
        return e.message();
    }
    return "read";
}

TEST(ObservationsFile, RefusedTablesNameTheFileAndLine) {
    QTemporaryDir folder;
    const QString big = folder.filePath("big.csv");
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1024 * 1024 + 1, '\n'));
    }
    for (const char* locale : {"C", "de_DE"}) {
        SCOPED_TRACE(locale);
        const LocaleScope scope{QLocale(QString::fromLatin1(locale))};
        EXPECT_EQ(failure([] { parseObservations("t;prey\n0;1,5\n1;-2\n", "hares.csv"); }),
                  "\"hares.csv\", line 3: a count cannot be negative (\"-2\").");
        EXPECT_EQ(failure([] { parseObservations("t\tprey\n0\tmany\n", clipboardSource()); }),
                  "\"the clipboard\", line 2: \"many\" is not a number.");
        EXPECT_EQ(failure([] { parseObservations("t,prey\n", "empty.csv"); }),
                  "\"empty.csv\": it holds no row of numbers.");
        EXPECT_EQ(failure([&] { readObservationsFile(folder.filePath("none.csv")); }),
                  "Cannot open \"" + folder.filePath("none.csv") + "\": there is no such file.");
        EXPECT_EQ(failure([&] { readObservationsFile(big); }),
                  "\"" + big +
                      "\": it is larger than 1 MiB or 100000 rows: it is not a table of "
                      "observations.");
        // Read whatever the locale: a decimal comma after semicolons, a full stop after commas.
        const core::Observations o = parseObservations("t;prey\n0;1,5\n", "hares.csv");
        EXPECT_EQ(o.preys, std::vector<double>{1.5});
        EXPECT_EQ(parseObservations("t,prey\n0,1.5\n", "hares.csv").preys,
                  std::vector<double>{1.5});
    }
}

} // namespace
