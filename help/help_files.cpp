#include "help_files.h"

#include "errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    for (const QString& folder : folders_) {
        const QFileInfo info(QDir(folder), name);
        if (!info.exists())
            continue;
        if (info.isDir())
            throw failure(QStringLiteral("It is a folder."));
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            throw failure(file.errorString());
        QString text = QString::fromUtf8(file.readAll());
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return text;
    }
    throw failure(
        QStringLiteral("No such file in the working directory or the program's folders."));
}
