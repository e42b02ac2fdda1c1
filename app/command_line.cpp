// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "version.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

// The options of QGuiApplication, QApplication and the X11 platform that take a value,
// and those that take none; Qt reads each with one dash or two.
const QStringList qtOptionsWithValue = {QStringLiteral("platform"),
                                        QStringLiteral("platformpluginpath"),
                                        QStringLiteral("platformtheme"),
                                        QStringLiteral("plugin"),
                                        QStringLiteral("qwindowgeometry"),
                                        QStringLiteral("qwindowicon"),
                                        QStringLiteral("qwindowtitle"),
                                        QStringLiteral("display"),
                                        QStringLiteral("geometry"),
                                        QStringLiteral("title"),
                                        QStringLiteral("name"),
                                        QStringLiteral("style"),
                                        QStringLiteral("stylesheet"),
                                        QStringLiteral("session"),
                                        QStringLiteral("icon"),
                                        QStringLiteral("windowgeometry"),
                                        QStringLiteral("windowicon"),
                                        QStringLiteral("windowtitle")};
// A name listed here passes only without a value: `-reverse` goes on to Qt, while `-reverse=1`
// matches neither list's branch and ends as an unknown option.
const QStringList qtFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                             QStringLiteral("nograb"),  QStringLiteral("dograb"),
                             QStringLiteral("sync"),    QStringLiteral("testability")};

// Adds no newline of its own, so each text must end its last line itself. The local 8-bit encoding
// matches the one runProgram reads the arguments in.
void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

// Goes through the arguments once, left to right, and returns at the first that settles the
// outcome: `--help --bad` gives Help, `--bad --help` gives Usage. An early return drops a lesson
// already found; only a full pass gives Start.
CommandLine readCommandLine(const QStringList& arguments) {
    CommandLine line;
    bool optionsEnd = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // A lone `-` counts as a file name, and after `--` so does everything else: `-- -h` makes
        // `-h` the lesson. An empty argument also lands here, but leaves the place open for the
        // next file.
        if (optionsEnd || !argument.startsWith(u'-') || argument == QStringLiteral("-")) {
            // The first file is the lesson; any after it are left alone, as ever.
            if (line.lesson.isEmpty())
                line.lesson = argument;
            continue;
        }
        if (argument == QStringLiteral("--")) {
            optionsEnd = true;
            continue;
        }
        if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h"))
            return {CommandLine::Action::Help, {}, {}, false};
        if (argument == QStringLiteral("--version") || argument == QStringLiteral("-v"))
            return {CommandLine::Action::Version, {}, {}, false};
        // Strips the dashes, then cuts at the first `=`: `--platform=offscreen` becomes `platform`
        // with joinedValue true. joinedValue has to be read before the cut, which removes the sign
        // it looks for.
        QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        const bool joinedValue = name.contains(u'=');
        name = name.section(u'=', 0, 0);
        if (qtFlags.contains(name) && !joinedValue)
            continue;
        if (qtOptionsWithValue.contains(name)) {
            // A separate value is stepped over here, so it is never taken for a lesson or an
            // option: in `-style fusion a.fvl` the index moves to `fusion`, and the loop goes on
            // to `a.fvl`. When `-style` comes last, the index reaches the size and the value is
            // reported missing. `argument` still refers to the option, not to the value, after the
            // step. With a joined value the index stays put.
            if (!joinedValue && ++i == arguments.size())
                return {CommandLine::Action::Usage, {}, argument, true};
            continue;
        }
        return {CommandLine::Action::Usage, {}, argument, false};
    }
    return line;
}

// The English text is also the key the catalogues are searched by, so a changed word here shows in
// English until the translations carry the new text.
QString helpText() {
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: fauvelin [OPTION]... [LESSON.fvl]\n"
        "Shows the predator-prey model of Lotka and Volterra in a window, for teaching;\n"
        "a lesson file named here opens at start-up.\n"
        "\n"
        "  -h, --help      print this help and end\n"
        "  -v, --version   print the version and the licence and end\n"
        "\n"
        "Qt's options, such as -platform NAME, -style NAME and -reverse, are taken too.\n"
        "fauvelin-export runs the same model from the command line; the manual page\n"
        "fauvelin(1) tells the keys, the files and the environment.\n");
}

QString versionText() {
    // The version goes in after the lookup, so the catalogue entry holds `%1` and stays valid from
    // one release to the next.
    return QCoreApplication::translate(
               "CommandLine",
               "fauvelin %1\n"
               "Licence GPL-3.0-or-later: the GNU General Public License, version 3 or later\n"
               "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(QStringLiteral(FAUVELIN_VERSION));
}

// Expects a line whose action is Usage, since only then does readCommandLine fill in `option`,
// dashes and any joined value included.
QString usageProblem(const CommandLine& line) {
    if (line.missingValue)
        return QCoreApplication::translate(
                   "CommandLine",
                   "fauvelin: the option \"%1\" needs a value (fauvelin --help lists the options)")
            .arg(line.option);
    return QCoreApplication::translate(
               "CommandLine", "fauvelin: unknown option \"%1\" (fauvelin --help lists the options)")
        .arg(line.option);
}

int answerCommandLine(const CommandLine& line) {
    switch (line.action) {
    case CommandLine::Action::Help:
        print(stdout, helpText());
        return 0;
    case CommandLine::Action::Version:
        print(stdout, versionText());
        return 0;
    case CommandLine::Action::Usage:
        // The newline is added here because the usage texts, unlike the help and version texts,
        // end without one.
        print(stderr, usageProblem(line) + u'\n');
        return usageStatus;
    // Start has nothing to print and gives 0; runProgram handles that action itself and does not
    // come here with it.
    case CommandLine::Action::Start:
        break;
    }
    return 0;
}
