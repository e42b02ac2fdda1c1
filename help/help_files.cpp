// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_files.h"

#include "bounded_file.h"
#include "errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

// The translation context of the help files' messages.
struct HelpFileMessages {
    Q_DECLARE_TR_FUNCTIONS(HelpFileMessages)
};

} // namespace

HelpFiles::HelpFiles(QStringList folders, const QString& language) : folders_(std::move(folders)) {
    // "de_DE" is looked for as de_DE, then as de.
    for (QString name = language; !name.isEmpty();
         name.truncate(std::max<qsizetype>(name.lastIndexOf(u'_'), 0)))
        languages_ << name;
}

HelpFiles HelpFiles::standard(const QString& language) {
    const QString program = QCoreApplication::applicationDirPath();
    return HelpFiles({QStringLiteral("."), program + QStringLiteral("/../share/fauvelin"), program},
                     language);
}

QString HelpFiles::read(const QString& name) const {
    const auto failure = [&name](const QString& reason) {
        return FileOpenError(HelpFileMessages::tr("Cannot open file \"%1\". %2").arg(name, reason));
    };
    const auto tooLarge = [&name] {
        return FileOpenError(
            HelpFileMessages::tr("File \"%1\" is too large. A help text holds at most 1 MiB.")
                .arg(name));
    };
    // A language's subfolder counts only where it is a folder: a file named "de" in the working
    // directory is no German help.
    QStringList candidates;
    for (const QString& folder : folders_) {
        for (const QString& language : languages_)
            if (QFileInfo(QDir(folder).filePath(language)).isDir())
                candidates << QDir(folder).filePath(language + u'/' + name);
        candidates << QDir(folder).filePath(name);
    }
    // A candidate that is no readable text (a folder, a pipe, a device, one too large) gives
    // way to the next place; when no place has the text, the first such reason is told.
    std::optional<FileOpenError> firstFailure;
    for (const QString& path : candidates) {
        const BoundedRead file = readBoundedFile(path, kMaxBytes);
        std::optional<FileOpenError> problem;
        switch (file.outcome) {
        case BoundedRead::Outcome::Missing:
            continue;
        case BoundedRead::Outcome::Folder:
            problem = failure(HelpFileMessages::tr("It is a folder."));
            break;
        case BoundedRead::Outcome::NotRegular:
            problem = failure(HelpFileMessages::tr("It is not a regular file."));
            break;
        case BoundedRead::Outcome::TooLarge:
            problem = tooLarge();
            break;
        case BoundedRead::Outcome::Unreadable:
            problem = failure(file.reason);
            break;
        case BoundedRead::Outcome::Read: {
            QString text = QString::fromUtf8(file.bytes);
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            return text;
        }
        }
        if (!firstFailure)
            firstFailure = problem;
    }
    if (firstFailure)
        throw *firstFailure;
    throw failure(
        HelpFileMessages::tr("No such file in the working directory or the program's folders."));
}
