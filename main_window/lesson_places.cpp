// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_places.h"

#include "settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace lessons {

namespace {

const QString kRecentKey = QStringLiteral("lessons/recent");
const QString kFolderKey = QStringLiteral("lessons/openFolder");

QSettings settings() {
    return programSettings();
}

QString canonicalFolderOf(const QString& path) {
    return QFileInfo(path).absoluteDir().canonicalPath();
}

} // namespace

QString examplesFolder() {
    const QString program = QCoreApplication::applicationDirPath();
    for (const QString& folder : {program + QStringLiteral("/../share/fauvelin/lessons"),
                                  program + QStringLiteral("/lessons")})
        if (QFileInfo(folder).isDir())
            return QDir(folder).canonicalPath();
    return QString();
}

QStringList recentFiles() {
    return settings().value(kRecentKey).toStringList().mid(0, kRecentCount);
}

void addRecentFile(const QString& path) {
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    files.removeAll(file);
    files.prepend(file);
    settings().setValue(kRecentKey, files.mid(0, kRecentCount));
}

QString openFolder() {
    const QString last = settings().value(kFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString examples = examplesFolder();
    return examples.isEmpty() ? QDir::homePath() : examples;
}

void noteOpened(const QString& path) {
    if (!isExample(path))
        settings().setValue(kFolderKey, canonicalFolderOf(path));
}

bool isExample(const QString& path) {
    const QString examples = examplesFolder();
    return !examples.isEmpty() && canonicalFolderOf(path) == examples;
}

} // namespace lessons
