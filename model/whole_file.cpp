// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_file.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <QFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The translation context of the reasons.
struct WholeFile {
    Q_DECLARE_TR_FUNCTIONS(WholeFile)
};

} // namespace

WriteTarget writeTargetOf(const QString& fileName) {
    const QByteArray name = QFile::encodeName(fileName);
    struct stat info {};
    if (name.isEmpty() || ::stat(name.constData(), &info) != 0)
        return WriteTarget::File;
    if (S_ISDIR(info.st_mode))
        return WriteTarget::Folder;
    return S_ISREG(info.st_mode) ? WriteTarget::File : WriteTarget::Special;
}

bool writeAll(QIODevice& out, const QByteArray& bytes) {
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 chunk = out.write(bytes.constData() + written, bytes.size() - written);
        if (chunk <= 0)
            return false;
        written += chunk;
    }
    return true;
}

QString writeWholeFile(const QString& fileName, const QByteArray& bytes) {
    return writeWholeFile(fileName, [&bytes](QIODevice& file) { return writeAll(file, bytes); });
}

QString writeWholeFile(const QString& fileName, const std::function<bool(QIODevice&)>& produce) {
    if (writeTargetOf(fileName) == WriteTarget::Special)
        return WholeFile::tr("It is not a regular file (a pipe or a device, for example)");
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        // Qt says only "not writable" of an existing file that cannot be written; the system
        // says why.
        const QByteArray name = QFile::encodeName(fileName);
        if (QFile::exists(fileName) && ::access(name.constData(), W_OK) != 0)
            return qt_error_string(errno);
        return file.errorString();
    }
    if (!produce(file)) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    // commit() misses a failure of the buffer's last write (a full disk) and would put the
    // short copy in place: the explicit flush and sync catch it, and the copy is dropped.
    if (!file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (::fsync(file.handle()) != 0) {
        const QString reason = qt_error_string(errno);
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
