// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// For the build's tools that write pictures into C++ sources, so that start-up shows them
// without decoding or working them out: their NAME=FILE arguments, a picture's pixels as an
// array, and the source written out.

#include <QFile>
#include <QImage>
#include <QString>
#include <QTextStream>

#include <optional>

struct NamedFile {
    QString name;
    QString file;
};

// NAME=FILE; none without a name.
inline std::optional<NamedFile> namedFile(const char* argument) {
    const QString text = QString::fromLocal8Bit(argument);
    const qsizetype equals = text.indexOf(u'=');
    if (equals <= 0)
        return std::nullopt;
    return NamedFile{text.left(equals), text.mid(equals + 1)};
}

// "const quint32 IDENTIFIER[] = {...};" with the 32-bit pixels of `image` row by row, eight to
// a line.
inline void writePixels(QTextStream& out, const QString& identifier, const QImage& image) {
    out << "const quint32 " << identifier << "[] = {";
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out << (((y * image.width() + x) % 8) == 0 ? "\n    " : " ") << "0x"
                << QString::number(line[x], 16).rightJustified(8, u'0') << ",";
    }
    out << "\n};\n\n";
}

// Writes `text` to the file at `path`: whether all of it was written.
inline bool writeSource(const char* path, const QString& text) {
    QFile file(QString::fromLocal8Bit(path));
    const QByteArray bytes = text.toUtf8();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
