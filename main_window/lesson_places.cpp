// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson_places.h"

#include "language_choice.h"
#include "settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace lessons {

namespace {

const QString kRecentKey = QStringLiteral("lessons/recent");
const QString kFolderKey = QStringLiteral("lessons/openFolder");

// A QSettings cannot be copied; returning the call's result directly builds it in the caller's
// place.
QSettings settings() {
    return programSettings();
}

// Symbolic links and ".." are resolved, so that two spellings of one folder compare equal.
QString canonicalFolderOf(const QString& path) {
    return QFileInfo(path).absoluteDir().canonicalPath();
}

} // namespace

QString examplesFolder() {
    const QString english = englishExamplesFolder();
    // Without an underscore left, lastIndexOf gives -1, which max turns into 0: the name becomes
    // empty and the loop ends with the English folder.
    const QString language = languages::current();
    // "de_DE" is looked for as de_DE, then as de.
    for (QString name = language; !english.isEmpty() && !name.isEmpty();
         name.truncate(std::max<qsizetype>(name.lastIndexOf(u'_'), 0)))
        if (QFileInfo(english + u'/' + name).isDir())
            return QDir(english + u'/' + name).canonicalPath();
    return english;
}

QString englishExamplesFolder() {
    const QString program = QCoreApplication::applicationDirPath();
    // The first folder that exists wins. Its canonical path is returned because isExample compares
    // it as text, and a path with "/../" in it would not match.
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
    // A file opened again moves to the front instead of being listed twice. A ninth file pushes
    // the oldest one out.
    files.removeAll(file);
    files.prepend(file);
    settings().setValue(kRecentKey, files.mid(0, kRecentCount));
}

QString openFolder() {
    const QString last = settings().value(kFolderKey).toString();
    // A remembered folder that has since been removed is passed over.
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
    const QString english = englishExamplesFolder();
    // Without this check, the path of a folder that does not exist, which is empty too, would
    // equal the empty examples folder.
    if (english.isEmpty())
        return false;
    // The English lessons and the translated copies of every language.
    const QString folder = canonicalFolderOf(path);
    // The parent is compared as well, one level up: a file in lessons/es has lessons as its
    // folder's parent.
    return folder == english || QFileInfo(folder).dir().canonicalPath() == english;
}

} // namespace lessons
