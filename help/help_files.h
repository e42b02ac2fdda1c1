#pragma once

#include <QString>
#include <QStringList>

// Finds and reads the help texts. A file of that name in the current working directory
// wins; then the program's installed data folder and the folder of the executable.
class HelpFiles {
public:
    explicit HelpFiles(QStringList folders);
    // The standard folders: the working directory, <prefix>/share/fauvelin, the executable's.
    static HelpFiles standard();

    // The file's text, read as UTF-8 with its lines separated by LF. Throws FileOpenError
    // naming the file when no folder has it or it cannot be read.
    QString read(const QString& name) const;

private:
    QStringList folders_;
};
