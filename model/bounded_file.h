// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Reads a whole file that comes from outside the program, without trusting it: only a regular
// file is opened (a folder, a pipe or a device is refused before anything is read, so nothing
// can block), and no more than `limit` bytes are ever kept.
struct BoundedRead {
    enum class Outcome {
        Read,       // bytes holds the whole file
        Missing,    // no file of that name
        Folder,     // the name is a folder
        NotRegular, // a pipe, a socket or a device
        TooLarge,   // more than `limit` bytes
        Unreadable, // it exists but cannot be read; reason says why
    };
    Outcome outcome = Outcome::Unreadable;
    QByteArray bytes;
    QString reason; // the system's words for a failure, e.g. "Permission denied"
};

BoundedRead readBoundedFile(const QString& path, qint64 limit);
