#include "help_files.h"

#include "errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
        const QFileInfo info(QDir(folder), name);
        if (!info.exists())
            continue;
        // Opened without blocking, so that a pipe put in the text's place cannot stall the
        // program, and read only once it is known to be a regular file.
        const int descriptor = ::open(QFile::encodeName(info.filePath()).constData(),
                                      O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            throw failure(qt_error_string(errno));
        QFile file;
        if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(descriptor);
            throw failure(file.errorString());
        }
        struct stat status {};
        if (::fstat(descriptor, &status) != 0)
            throw failure(qt_error_string(errno));
        if (S_ISDIR(status.st_mode))
            throw failure(QStringLiteral("It is a folder."));
        if (!S_ISREG(status.st_mode))
            throw failure(QStringLiteral("It is not a regular file."));
        if (status.st_size > kMaxBytes)
            throw tooLarge();
        const QByteArray bytes = file.read(kMaxBytes + 1);
        if (file.error() != QFileDevice::NoError)
            throw failure(file.errorString());
        if (bytes.size() > kMaxBytes)
            throw tooLarge();
        QString text = QString::fromUtf8(bytes);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return text;
    }
    throw failure(
        QStringLiteral("No such file in the working directory or the program's folders."));
}
