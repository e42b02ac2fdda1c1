// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

// Writes all of `bytes` to `out`; a write that stops short (a disk that fills up) is retried
// with the rest, which then fails with the reason (out.errorString()).
bool writeAll(QIODevice& out, const QByteArray& bytes);

// Writes a file whole or not at all: the bytes go to a temporary file beside it, which
// replaces the file only once every byte is written, flushed and on the disk. Returns an
// empty text when the file is written, else the reason it is not (the file is then as it
// was).
QString writeWholeFile(const QString& fileName, const QByteArray& bytes);

// The same for bytes that `produce` writes to the file as it makes them; produce returns false
// when a write failed.
QString writeWholeFile(const QString& fileName, const std::function<bool(QIODevice&)>& produce);
