#pragma once

#include <QByteArray>
#include <QString>

// Writes a file whole or not at all: the bytes go to a temporary file beside it, which
// replaces the file only once every byte is written, flushed and on the disk. Returns an
// empty text when the file is written, else the reason it is not (the file is then as it
// was).
QString writeWholeFile(const QString& fileName, const QByteArray& bytes);
