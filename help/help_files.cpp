#include "help_files.h"

#include "bounded_file.h"
#include "errors.h"

#include <QCoreApplication>
#include <QDir>

HelpFiles::HelpFiles(QStringList folders) : folders_(std::move(folders)) {}

HelpFiles HelpFiles::standard() {
    const QString program = QCoreApplication::applicationDirPath();
    return HelpFiles(
        {QStringLiteral("."), program + QStringLiteral("/../share/fauvelin"), program});
}

QString HelpFiles::read(const QString& name) const {
    const auto failure = [&name](const QString& reason) {
        return FileOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(name, reason));
    };
    const auto tooLarge = [&name] {
        return FileOpenError(
            QStringLiteral("File \"%1\" is too large. A help text holds at most 1 MiB.").arg(name));
    };
    for (const QString& folder : folders_) {
        const BoundedRead file = readBoundedFile(QDir(folder).filePath(name), kMaxBytes);
        switch (file.outcome) {
        case BoundedRead::Outcome::Missing:
            continue;
        case BoundedRead::Outcome::Folder:
            throw failure(QStringLiteral("It is a folder."));
        case BoundedRead::Outcome::NotRegular:
            throw failure(QStringLiteral("It is not a regular file."));
        case BoundedRead::Outcome::TooLarge:
            throw tooLarge();
        case BoundedRead::Outcome::Unreadable:
            throw failure(file.reason);
        case BoundedRead::Outcome::Read:
            break;
        }
        QString text = QString::fromUtf8(file.bytes);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return text;
    }
    throw failure(
        QStringLiteral("No such file in the working directory or the program's folders."));
}
