#include "png_file.h"

#include <QImageWriter>

namespace {

// Qt's compression setting for PNG: 0 to 100, mapped onto zlib's levels 0 to 9.
constexpr int kCompression = 33;

bool write(QImageWriter& writer, const QImage& picture) {
    writer.setCompression(kCompression);
    return writer.write(picture);
}

} // namespace

bool writePng(const QImage& picture, const QString& fileName) {
    QImageWriter writer(fileName, "png");
    return write(writer, picture);
}

bool writePng(const QImage& picture, QIODevice* device) {
    QImageWriter writer(device, "png");
    return write(writer, picture);
}
