// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Finds and reads the help texts. A file of that name in the current working directory
// wins; then the program's installed data folder and the folder of the executable. In each
// folder a text in the program's language, in the language's subfolder (de/help1.txt), comes
// before the English one.
class HelpFiles {
public:
    // `language` names the translation the program speaks ("de", "de_DE"); empty for English.
    explicit HelpFiles(QStringList folders, const QString& language = QString());
    // The standard folders: the working directory, <prefix>/share/fauvelin, the executable's.
    static HelpFiles standard(const QString& language = QString());

    // Help texts are read whole, so they are held to this size.
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    // The file's text, read as UTF-8 with its lines separated by LF. Throws FileOpenError
    // naming the file when no folder has it, when it is not a regular file (a folder, a pipe,
    // a device: never waited on), when it cannot be read, or when it holds more than kMaxBytes.
    QString read(const QString& name) const;

private:
    QStringList folders_;
    QStringList languages_; // the language's subfolders, the most specific first
};
