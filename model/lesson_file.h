// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/observations.h"
#include "errors.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// A lesson: the parameter panel as a teacher hands it to the class, with both model settings,
// the time interval and an optional title and note. An empty edit is an absent value.
struct Lesson {
    QString title;
    QString note;
    QString preyName;
    std::optional<double> prey;
    std::optional<double> preyGrowthRate;
    std::optional<double> carryingCapacity;
    QString predatorName;
    std::optional<double> predator;
    std::optional<double> predatorDeathRate;
    std::optional<double> predationRate;
    std::optional<double> predatorGrowthRate; // d, or ε with the alternate formulae
    std::optional<qint32> years;
    bool logisticGrowth = false;
    bool alternateFormulae = false;
    qint32 timeInterval = 1000; // milliseconds
    // The second week's models; a lesson that uses either is written in format 2, which
    // programs that read format 1 only refuse.
    bool saturatingPredation = false;
    std::optional<double> handlingTime;
    bool harvesting = false;
    std::optional<double> preyHarvestRate;
    std::optional<double> predatorHarvestRate;
    // Counts observed, to set beside the run; none in most lessons.
    core::Observations observations;

    friend bool operator==(const Lesson&, const Lesson&) = default;
};

// A lesson file that cannot be read or written; the message names the file and, where it
// applies, the line.
class LessonFileError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

// A lesson file is a few hundred bytes; anything beyond this is not one.
constexpr qint64 kLessonFileLimit = 1024 * 1024;

// A note for the class is a few paragraphs: a longer one would take the window a long time to
// show whenever the pointer rests on the field.
constexpr qsizetype kLessonNoteLimit = 4000;

// The message for a note longer than kLessonNoteLimit characters, or empty.
QString noteTooLong(const QString& note);

// The lesson as its file holds it: UTF-8 text, the format's name and version on the first line,
// then one "key = value" a line; numbers in the shortest form that reads back as the same
// double, with a full stop, whatever the locale. A lesson without saturating predation and
// harvesting is written in format 1.0, byte for byte as before they existed; one with either
// in format 2.0, with their keys. Observations follow the keys, a line "observed = t, prey,
// predator" each (a count not made left empty), after "observed-first-year = Y" where they
// came with calendar years; a lesson without observations has none of these lines, and a
// program that does not know them reads the rest of the lesson.
QByteArray lessonFileText(const Lesson& lesson);

// The lesson in a file's bytes. Unknown keys are ignored; a key missing, given twice or with a
// value of the wrong kind or out of range throws LessonFileError, as does text that is not a
// lesson of a format this program reads. Every line ends with a line feed (CR LF is read too):
// a file whose last line has none is cut short and refused, and so is a file whose lines end
// with a carriage return alone. fileName is only for the messages.
Lesson parseLessonFile(const QByteArray& bytes, const QString& fileName);

// Reads and parses the lesson file at path: a regular file of at most kLessonFileLimit bytes.
// Throws LessonFileError.
Lesson readLessonFile(const QString& path);

// Writes the lesson whole or not at all: a failure throws LessonFileError with the reason and
// leaves any earlier file of that name as it was.
void writeLessonFile(const QString& path, const Lesson& lesson);
