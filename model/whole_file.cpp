// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_file.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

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
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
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
