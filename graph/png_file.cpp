// SPDX-License-Identifier: GPL-3.0-or-later
#include "png_file.h"

#include <png.h>

#include <csetjmp>

namespace {

constexpr int kZlibLevel = 3;

void appendBytes(png_structp png, png_bytep data, size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void noFlush(png_structp) {}

[[noreturn]] void fail(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// libpng reports an error with a long jump back into this function, so nothing here may need
// a destructor: the rows (R, G, B[, A] bytes, or opaque RGB32 pixels) and the output are made
// by the caller.
bool encode(const QImage& rows, QByteArray* bytes) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignoreWarning);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, bytes, appendBytes, noFlush);
    const bool alpha = rows.format() == QImage::Format_RGBA8888;
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width()),
                 static_cast<png_uint_32>(rows.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (rows.dotsPerMeterX() > 0 && rows.dotsPerMeterY() > 0)
        png_set_pHYs(png, info, static_cast<png_uint_32>(rows.dotsPerMeterX()),
                     static_cast<png_uint_32>(rows.dotsPerMeterY()), PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, kZlibLevel);
    png_write_info(png, info);
    // An opaque RGB32 row is read as it lies in memory, its fourth byte dropped: the same file
    // as from the converted copy, without making one.
    if (rows.format() == QImage::Format_RGB32) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
#else
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
    }
    for (int y = 0; y < rows.height(); ++y)
        // libpng filters a copy of the row; the picture is not written to.
        png_write_row(png, const_cast<png_bytep>(rows.constScanLine(y)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::optional<QByteArray> pngBytes(const QImage& picture) {
    if (picture.isNull())
        return std::nullopt;
    const QImage rows =
        picture.format() == QImage::Format_RGB32
            ? picture
            : picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_RGBA8888
                                                                : QImage::Format_RGB888);
    QByteArray bytes;
    bytes.reserve(64 * 1024);
    if (!encode(rows, &bytes))
        return std::nullopt;
    return bytes;
}
