#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

// A picture as a PNG file, lossless, compressed with zlib's level 3: a third faster to write
// than Qt's default level for a plot, at 1.4 times the size (about 40 kB for 1140 × 600).
// False when it cannot be written.
bool writePng(const QImage& picture, const QString& fileName);
bool writePng(const QImage& picture, QIODevice* device);
