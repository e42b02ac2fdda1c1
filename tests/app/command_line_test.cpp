// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what each argument asks, and the program's answers without a window,
// with no display at all.

#include "command_line.h"
#include "qt_printers.h"
#include "version.h"
#include "window_system.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

// QT_SCALE_FACTOR=0 or nan left Qt with no screen to place a window on.
TEST(ScaleFactor, OnlyAFinitePositiveScaleIsUsed) {
    for (const char* usable : {"1", "1.25", " 2 ", "0.5"})
        EXPECT_TRUE(usableScaleFactor(usable)) << usable;
    // Being finite and positive is not enough: 1e9, 1e-9 and 0.01 are refused too, so the accepted
    // range has an upper bound above 2 and a lower one between 0.01 and 0.5.
    for (const char* unusable : {"0", "-1", "nan", "inf", "", "x", "1e9", "1e-9", "0.01"})
        EXPECT_FALSE(usableScaleFactor(unusable)) << unusable;
}

// Arguments are judged from the left and the first deciding one wins: -v before --bogus asks for
// the version, but --bogus before --help is a usage error. A lesson already read is dropped unless
// the action is Start.
TEST(CommandLineReading, EachArgumentAsksWhatItSays) {
    const struct {
        QStringList arguments;
        Action action;
        QString lesson;
        // The refused argument as typed, with any value attached to it, as in -reverse=yes.
        QString option;
        // Tells the two usage errors apart: true for a known option whose value is absent, as a
        // trailing -style, false for an option that is not accepted.
        bool missingValue;
    } cases[] = {
        {{}, Action::Start, {}, {}, false},
        {{"lesson.fvl"}, Action::Start, "lesson.fvl", {}, false},
        // Qt's own options, with their values, pass; the lesson is the first file.
        {{"-style", "fusion", "-reverse", "a.fvl", "b.fvl"}, Action::Start, "a.fvl", {}, false},
        {{"--platform=offscreen", "-platform", "xcb", "a.fvl"}, Action::Start, "a.fvl", {}, false},
        {{"--", "-odd.fvl"}, Action::Start, "-odd.fvl", {}, false},
        {{"-"}, Action::Start, "-", {}, false},
        {{"a.fvl", "--help"}, Action::Help, {}, {}, false},
        {{"-h"}, Action::Help, {}, {}, false},
        {{"--version"}, Action::Version, {}, {}, false},
        {{"-v", "--bogus"}, Action::Version, {}, {}, false},
        {{"--bogus", "--help"}, Action::Usage, {}, "--bogus", false},
        {{"a.fvl", "-x"}, Action::Usage, {}, "-x", false},
        {{"-reverse=yes"}, Action::Usage, {}, "-reverse=yes", false},
        {{"a.fvl", "-style"}, Action::Usage, {}, "-style", true},
    };
    for (const auto& row : cases) {
        const CommandLine line = readCommandLine(row.arguments);
        const std::string name = row.arguments.join(' ').toStdString();
        EXPECT_EQ(line.action, row.action) << name;
        EXPECT_EQ(line.lesson, row.lesson) << name;
        EXPECT_EQ(line.option, row.option) << name;
        EXPECT_EQ(line.missingValue, row.missingValue) << name;
    }
}

// A status of -1 means the program did not start or finish in time, and -2 that it crashed, so
// neither passes for an expected 0 or 1.
struct Answer {
    int status = -1;
    QString out;
    QString err;
};

// The program as a shell runs it, with no display and no platform chosen.
Answer run(const QStringList& arguments, const QString& language = QStringLiteral("C.UTF-8")) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so one inherited from the caller
    // would defeat the language set below.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
                             "LC_MESSAGES", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), language);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(FAUVELIN_PROGRAM), arguments);
    if (!program.waitForFinished(20000)) {
        program.kill();
        // Waits for the killed process to end, as a QProcess must not be destroyed while its
        // program runs.
        program.waitForFinished();
        return {};
    }
    // The exit code means something only after a normal exit.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2,
            QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

TEST(CommandLineAnswers, HelpAndVersionPrintAndEndWithoutADisplay) {
    const Answer help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: fauvelin [OPTION]... [LESSON.fvl]\n"))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("--version")) << help.out.toStdString();
    EXPECT_EQ(help.err, QString());

    const Answer version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    // The literals around FAUVELIN_VERSION are joined at compile time, so the macro must itself be
    // a string literal.
    EXPECT_TRUE(version.out.startsWith("fauvelin " FAUVELIN_VERSION "\nLicence GPL-3.0-or-later"))
        << version.out.toStdString();
    EXPECT_EQ(version.err, QString());

    // Only LANG differs from the first call, so the German text comes from the environment alone.
    const Answer german = run({"--help"}, QStringLiteral("de_DE.UTF-8"));
    EXPECT_EQ(german.status, 0);
    EXPECT_TRUE(german.out.startsWith("Aufruf: fauvelin")) << german.out.toStdString();
}

TEST(CommandLineAnswers, BadUsageAndNoDisplayEachGetOneLine) {
    const Answer unknown = run({"--hlep"});
    EXPECT_EQ(unknown.status, usageStatus);
    // The whole of the error output is compared, so an additional line from Qt would fail the test
    // as well.
    EXPECT_EQ(unknown.err,
              "fauvelin: unknown option \"--hlep\" (fauvelin --help lists the options)\n");
    EXPECT_EQ(unknown.out, QString());

    // Qt's xcb platform finds no display: one line of ours instead of Qt's abort.
    const Answer noDisplay = run({"-platform", "xcb"});
    // These arguments are valid, so the failure comes from opening the window: run() has removed
    // DISPLAY.
    EXPECT_EQ(noDisplay.status, 1);
    EXPECT_EQ(noDisplay.err,
              "fauvelin: cannot open a window: there is no display (DISPLAY is not set)\n");
}

} // namespace
