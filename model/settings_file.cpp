// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_file.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>

#include <sys/stat.h>

namespace {

const QString kOrganization = QStringLiteral("fauvelin");
const QString kApplication = QStringLiteral("fauvelin");

// Whether the name is absent or a regular file (its symbolic links followed).
bool absentOrRegular(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return true;
    return S_ISREG(info.st_mode);
}

} // namespace

QStringList programSettingsFiles() {
    QStringList files;
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QDir dir(folder);
        files << dir.filePath(kOrganization + u'/' + kApplication + QStringLiteral(".conf"))
              << dir.filePath(kOrganization + QStringLiteral(".conf"));
    }
    return files;
}

QSettings programSettings() {
    const QStringList files = programSettingsFiles();
    if (std::all_of(files.begin(), files.end(), absentOrRegular))
        return QSettings(kOrganization, kApplication);
    // Settings without a file: read as empty, and a write is dropped.
    return QSettings(QString(), QSettings::IniFormat);
}
