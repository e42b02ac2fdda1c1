// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <vector>

#include <sys/stat.h>

// A lesson file as the program writes it: the sample set.
inline const QByteArray kSampleLesson = "Fauvelin lesson 1.0\n"
                                        "title = Hare and lynx\n"
                                        "note =\n"
                                        "prey-name = hare\n"
                                        "prey = 35\n"
                                        "prey-growth = 0.55\n"
                                        "capacity =\n"
                                        "predator-name = lynx\n"
                                        "predator = 5\n"
                                        "predator-death = 0.84\n"
                                        "predation = 0.026\n"
                                        "predator-growth = 0.028\n"
                                        "years = 20\n"
                                        "logistic = off\n"
                                        "alternate = off\n"
                                        "interval-ms = 1000\n";

// Files that are no lesson, or no lesson this program can open, each with the message that
// says so. They are made in `folder`; the messages name them by their paths.
// The sample lesson with a comment line after it, size bytes in all.
inline QByteArray paddedLesson(qsizetype size) {
    // The '#' makes the padding a comment line, so the lesson stays well formed at any length. The
    // dashes fill what is left after one byte is kept for the line feed; size must therefore be at
    // least the sample's length plus two.
    QByteArray bytes = kSampleLesson + '#';
    bytes += QByteArray(size - bytes.size() - 1, '-') + '\n';
    return bytes;
}

// The label is a bare pointer, so it must outlive the case; the string literals used below do. The
// message is the complete expected text, path included.
struct BadLesson {
    const char* what;
    QString path;
    QString message;
};

// The folder must exist and be writable, and the cases can be used only as long as it does.
inline std::vector<BadLesson> makeBadLessons(const QString& folder) {
    // The QFile closes when the lambda returns, so the bytes are on disk before a case is read.
    const auto file = [&](const char* name, const QByteArray& bytes) {
        const QString path = QDir(folder).filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return path;
    };
    // Works on a copy of the sample and replaces every occurrence, so the text sought must occur
    // exactly once; if it were absent, the file would be the valid sample.
    const auto replaced = [](const char* from, const char* to) {
        return QByteArray(kSampleLesson).replace(from, to);
    };
    // The three-argument arg() fills all places in one pass, so a "%1" or "%2" inside the path is
    // left as it stands. Chained calls would substitute into it.
    const auto at = [](const QString& path, int line, const QString& text) {
        return QStringLiteral("\"%1\", line %2: %3").arg(path, QString::number(line), text);
    };
    std::vector<BadLesson> cases;
    const auto add = [&](const char* what, const QString& path, const QString& message) {
        cases.push_back({what, path, message});
    };

    QString p = file("empty.fvl", "");
    add("empty", p, QStringLiteral("\"%1\" is empty: it is not a Fauvelin lesson.").arg(p));
    // The length is given because the bytes contain NULs; without it the array would end after the
    // first 8 of the 16.
    p = file("picture.fvl", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    add("binary", p,
        QStringLiteral("\"%1\" is not a Fauvelin lesson: it holds binary data.").arg(p));
    p = file("run.fvl", "t,prey,predator\n0,35,5\n");
    add("other text", p,
        QStringLiteral(
            "\"%1\" is not a Fauvelin lesson: its first line must read \"Fauvelin lesson 1.0\".")
            .arg(p));
    // Cuts just before a key, so the last line left is whole and the missing key is what gets
    // reported.
    p = file("truncated.fvl", kSampleLesson.left(kSampleLesson.indexOf("capacity")));
    add("truncated", p, QStringLiteral("\"%1\" has no line for capacity.").arg(p));
    p = file("cut.fvl", kSampleLesson.left(kSampleLesson.indexOf("predator-death") + 12));
    add("cut in a line", p,
        at(p, 10, "the file is cut short: its last line does not end with a line break."));
    // Dropping "00" and the line feed leaves "interval-ms = 10", still a valid number; only the
    // missing line break shows that the value was cut.
    p = file("cut-interval.fvl", kSampleLesson.left(kSampleLesson.size() - 3));
    add("cut in the last value", p,
        at(p, 16, "the file is cut short: its last line does not end with a line break."));
    p = file("cr.fvl", QByteArray(kSampleLesson).replace('\n', '\r'));
    add("carriage returns alone", p,
        QStringLiteral("\"%1\" ends its lines with a carriage return alone; a Fauvelin lesson "
                       "ends them with a line feed (or CR LF).")
            .arg(p));
    p = file("newer.fvl", replaced("Fauvelin lesson 1.0", "Fauvelin lesson 3.1"));
    add("newer version", p,
        QStringLiteral("\"%1\" was written by a newer Fauvelin (lesson format 3.1); this one reads "
                       "format 2.")
            .arg(p));
    p = QDir(folder).filePath("folder.fvl");
    QDir(folder).mkdir("folder.fvl");
    add("folder", p, QStringLiteral("\"%1\" is a folder, not a lesson file.").arg(p));
    // Opening a pipe for reading can block until a writer appears, so a reader has to check the
    // kind of file before it opens it.
    p = QDir(folder).filePath("pipe.fvl");
    ::mkfifo(QFile::encodeName(p).constData(), 0600);
    add("FIFO", p,
        QStringLiteral("\"%1\" is not a regular file (a pipe or a device, for example).").arg(p));
    add("device", "/dev/zero",
        "\"/dev/zero\" is not a regular file (a pipe or a device, for example).");
    // The padding also lacks a final line break, yet the size is the reason expected, so that
    // check has to come first.
    p = file("large.fvl", kSampleLesson + QByteArray(2 * 1024 * 1024, '#'));
    add("2 MiB", p,
        QStringLiteral("\"%1\" is larger than 1 MiB: it is not a Fauvelin lesson.").arg(p));
    // One byte past the limit, and otherwise well formed, so nothing but the size can cause the
    // refusal.
    p = file("over.fvl", paddedLesson(1024 * 1024 + 1));
    add("1 MiB and a byte", p,
        QStringLiteral("\"%1\" is larger than 1 MiB: it is not a Fauvelin lesson.").arg(p));
    // The joined array passes as a const char*; the temporary lives until the call has returned.
    p = file("long-note.fvl", replaced("note =", "note = " + QByteArray(4001, 'x')));
    add("a note of 4001 characters", p, at(p, 3, "the note is longer than 4000 characters."));
    // In UTF-8 the byte E4 must be followed by continuation bytes, and 's' is not one.
    p = file("latin1.fvl", replaced("prey-name = hare", "prey-name = h\xe4sin"));
    add("invalid UTF-8", p, at(p, 4, "the text is not UTF-8."));
    // Well formed as a number but beyond the largest double, about 1.8e308, so the message speaks
    // of range and not of syntax.
    p = file("huge.fvl", replaced("prey = 35", "prey = 1e999"));
    add("1e999", p, at(p, 5, "prey is out of range: \"1e999\" is too large a number."));
    p = file("long.fvl", replaced("years = 20", "years = 99999999999"));
    add("years beyond an integer", p,
        at(p, 13, "years is out of range: \"99999999999\" is too large a number."));
    p = file("comma.fvl", replaced("prey-growth = 0.55", "prey-growth = 0,55"));
    add("decimal comma", p, at(p, 6, "prey-growth must be a number, not \"0,55\"."));
    p = file("years.fvl", replaced("years = 20", "years = 20.5"));
    add("fractional years", p, at(p, 13, "years must be a whole number, not \"20.5\"."));
    p = file("setting.fvl", replaced("logistic = off", "logistic = yes"));
    add("setting", p, at(p, 14, "logistic must be \"on\" or \"off\", not \"yes\"."));
    p = file("twice.fvl", kSampleLesson + "prey = 40\n");
    add("key twice", p, at(p, 17, "prey is given a second time (first on line 5)."));
    // The line feed goes with the key, so no blank line stays behind.
    p = file("no-years.fvl", replaced("years = 20\n", ""));
    add("missing key", p, QStringLiteral("\"%1\" has no line for years.").arg(p));
    // The name holds the place markers of arg() themselves, so a message built by chained
    // substitution would garble the path.
    p = file("50%2 of %1.fvl", replaced("years = 20", "years = half"));
    add("percent signs in the name", p, at(p, 13, "years must be a whole number, not \"half\"."));
    // Only the path is made here; the file must not exist.
    p = QDir(folder).filePath("missing.fvl");
    add("missing file", p, QStringLiteral("Cannot open \"%1\": there is no such file.").arg(p));
    return cases;
}
