// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Finds and reads the help texts. A file of that name in the current working directory
// wins; then the program's installed data folder and the folder of the executable. In each
// folder a text in the program's language, in the language's subfolder (de/help1.txt), comes
// before the English one. Only a regular file is a help text and only a folder a language's
// subfolder: anything else of the name (a stray file "de", a folder "help1.txt", a pipe) gives
// way to the next place, so it never hides the installed texts.
class HelpFiles {
public:
    // `language` names the translation the program speaks ("de", "de_DE"); empty for English.
    explicit HelpFiles(QStringList folders, const QString& language = QString());
    // The standard folders: the working directory, <prefix>/share/fauvelin, the executable's.
    static HelpFiles standard(const QString& language = QString());

    // Help texts are read whole, so they are held to this size.
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    // The file's text, read as UTF-8 with its lines separated by LF. Throws FileOpenError
    // naming the file when no folder has it as a readable regular file of at most kMaxBytes;
    // the message gives the first place's reason (a folder, a pipe or a device: never waited
    // on; unreadable; too large), else says that no folder has it.
    QString read(const QString& name) const;

private:
    QStringList folders_;
    QStringList languages_; // the language's subfolders, the most specific first
};
