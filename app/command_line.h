// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the program, settled before any window is made, so that
// --help and --version answer without a display. The options Qt takes (-platform NAME,
// -style NAME, -reverse, ...) pass on to Qt; the first other argument is a lesson file.
struct CommandLine {
    enum class Action { Start, Help, Version, Usage };
    Action action = Action::Start;
    // Start: the lesson file to open at once, or empty.
    QString lesson;
    // Usage: the option that is wrong, and whether only its value is missing.
    QString option;
    bool missingValue = false;
};

// The exit status of bad usage, as sysexits.h names it (EX_USAGE).
inline constexpr int usageStatus = 64;

// Reads the arguments after the program's name.
CommandLine readCommandLine(const QStringList& arguments);

// The texts the program prints for --help, --version and bad usage, in the user's language
// once the translations are installed.
QString helpText();
QString versionText();
QString usageProblem(const CommandLine& line);

// Answers a command line that asks for no window: prints the help, the version or the
// problem and returns the exit status. Needs a QCoreApplication with its translations.
int answerCommandLine(const CommandLine& line);
