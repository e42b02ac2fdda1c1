// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

// Writes all of `bytes` to `out`; a write that stops short (a disk that fills up) is retried
// with the rest, which then fails with the reason (out.errorString()).
bool writeAll(QIODevice& out, const QByteArray& bytes);

// What a name to be written stands for, its symbolic links followed.
enum class WriteTarget {
    File,    // a regular file, or no file yet
    Folder,  // a folder
    Special, // a pipe, a socket or a device: written in place as a stream, if at all
};
WriteTarget writeTargetOf(const QString& fileName);

// Writes a file whole or not at all: the bytes go to a temporary file beside it, which
// replaces the file only once every byte is written, flushed and on the disk. Returns an
// empty text when the file is written, else the reason it is not (the file is then as it
// was). A pipe, a socket or a device is never replaced: it is refused with its reason, and so
// is a file that cannot be written, with the system's own reason (a read-only file system,
// for example).
QString writeWholeFile(const QString& fileName, const QByteArray& bytes);

// The same for bytes that `produce` writes to the file as it makes them; produce returns false
// when a write failed.
QString writeWholeFile(const QString& fileName, const std::function<bool(QIODevice&)>& produce);
