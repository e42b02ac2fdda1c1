// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Where lessons are: the example lessons that come with the program, the lessons opened or
// saved last and the folder File > Open starts in. The last two are kept in the user's
// settings from one run of the program to the next.
namespace lessons {

constexpr int kRecentCount = 8;

// The folder of the example lessons in the program's language: the translated copies in the
// language's subfolder (lessons/es) where there is one, else the English lessons.
QString examplesFolder();
// The folder of the English example lessons: <prefix>/share/fauvelin/lessons, or lessons/
// beside the executable; empty when neither exists.
QString englishExamplesFolder();

// The lessons opened or saved last, newest first, as absolute paths.
QStringList recentFiles();
// Puts the file first in the recent lessons, keeping at most kRecentCount.
void addRecentFile(const QString& path);

// The folder File > Open starts in: the folder of the last lesson the user opened outside the
// examples, else the examples, else the home folder.
QString openFolder();
// Notes that the user opened `path`: its folder becomes the start of File > Open unless it is
// the examples folder.
void noteOpened(const QString& path);

// Whether the file is an example lesson, English or translated, which a user does not write
// to.
bool isExample(const QString& path);

} // namespace lessons
