// SPDX-License-Identifier: GPL-3.0-or-later
#include "png_file.h"

#include <zlib.h>

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr int kZlibLevel = 3;
constexpr unsigned char kFilterUp = 2;
// A band is deflated on a thread of its own only when it has this many rows at least: below,
// starting the thread costs more than it saves.
constexpr int kLeastBandRows = 64;
constexpr unsigned kMostBands = 8;
// The zlib header (deflate with a 32 KiB window, the flag of levels 2 to 5) and the size of
// deflate's window, which each band after the first is given from the rows before it.
constexpr std::array<char, 2> kZlibHeader = {'\x78', '\x5e'};
constexpr qsizetype kWindow = 32 * 1024;
// The compressed rows go into IDAT chunks of at most this many bytes.
constexpr qsizetype kMostChunkBytes = 1 << 20;

int channels(const QImage& rows) {
    return rows.format() == QImage::Format_RGBA8888 ? 4 : 3;
}

// Row y as the file holds it: its filter byte, then the difference of each byte (R, G, B[, A])
// from the byte above it; `above` is row y - 1, or zeros for the first row. An opaque RGB32
// row is read as it lies in memory, its fourth byte dropped.
void filteredRow(const QImage& rows, int y, const uchar* above, unsigned char* line) {
    *line++ = kFilterUp;
    const uchar* current = rows.constScanLine(y);
    const int width = rows.width();
    if (rows.format() == QImage::Format_RGB32) {
        const auto* pixels = reinterpret_cast<const QRgb*>(current);
        const auto* upper = reinterpret_cast<const QRgb*>(above);
        for (int x = 0; x < width; ++x, line += 3) {
            const QRgb pixel = pixels[x];
            const QRgb up = upper[x];
            line[0] = static_cast<unsigned char>(qRed(pixel) - qRed(up));
            line[1] = static_cast<unsigned char>(qGreen(pixel) - qGreen(up));
            line[2] = static_cast<unsigned char>(qBlue(pixel) - qBlue(up));
        }
        return;
    }
    const auto size = static_cast<std::size_t>(width * channels(rows));
    for (std::size_t i = 0; i < size; ++i)
        line[i] = static_cast<unsigned char>(current[i] - above[i]);
}

// zlib's memory for one stream, taken from a block made beforehand, so that a band's thread
// allocates nothing (threads that allocate at once contend for the process's memory map).
struct StreamMemory {
    // deflate's state, window, hash chains and pending output at a 32 KiB window and
    // memory level 8, with room to spare.
    static constexpr std::size_t kSize = 320 * 1024;
    std::unique_ptr<unsigned char[]> block{new unsigned char[kSize]};
    std::size_t used = 0;

    static voidpf allocate(voidpf opaque, uInt items, uInt size) {
        auto* memory = static_cast<StreamMemory*>(opaque);
        const std::size_t bytes = (std::size_t{items} * size + 15) & ~std::size_t{15};
        if (bytes > kSize - memory->used)
            return Z_NULL;
        void* const at = memory->block.get() + memory->used;
        memory->used += bytes;
        return at;
    }
    static void release(voidpf, voidpf) {}
};

// One band of rows as raw deflate blocks: ended by a flush to a byte boundary, so that
// the bands joined make one stream, or by the stream's final block for the last band. Its
// memory is made before its thread starts.
struct Band {
    int first = 0, end = 0;
    bool last = false;
    StreamMemory memory;
    QByteArray line, window, zeros;
    QByteArray deflated;
    uLong adler = 1; // adler32 of the band's filtered rows
    z_off_t length = 0;
    bool ok = false;
};

// The bytes a row takes in the file, its filter byte included.
qsizetype lineSize(const QImage& rows) {
    return qsizetype{rows.width()} * channels(rows) + 1;
}

// The rows a band after the first is given as deflate's window: those before it, up to 32 KiB.
int windowRows(const QImage& rows, int first) {
    return std::min<int>(first, static_cast<int>((kWindow + lineSize(rows) - 1) / lineSize(rows)));
}

// The memory of a band's stream and rows, made on the caller's thread.
void prepare(const QImage& rows, Band& band) {
    const qsizetype size = lineSize(rows);
    band.line = QByteArray(size, Qt::Uninitialized);
    band.window = QByteArray(windowRows(rows, band.first) * size, Qt::Uninitialized);
    if (band.first == 0)
        band.zeros = QByteArray(rows.bytesPerLine(), '\0');
    const auto raw = static_cast<uLong>((band.end - band.first) * size);
    // Deflate's bound for the rows, with room for the flush that ends the band.
    band.deflated = QByteArray(static_cast<qsizetype>(compressBound(raw)) + 64, Qt::Uninitialized);
}

const uchar* rowAbove(const QImage& rows, const Band& band, int y) {
    return y > 0 ? rows.constScanLine(y - 1)
                 : reinterpret_cast<const uchar*>(band.zeros.constData());
}

void deflateBand(const QImage& rows, Band& band) {
    z_stream stream{};
    stream.zalloc = StreamMemory::allocate;
    stream.zfree = StreamMemory::release;
    stream.opaque = &band.memory;
    if (deflateInit2(&stream, kZlibLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    const std::unique_ptr<z_stream, int (*)(z_streamp)> ending(&stream, deflateEnd);
    const qsizetype size = lineSize(rows);
    // A band after the first may refer to the rows before it, as one stream over the whole
    // picture would: deflate is given them as its window.
    if (band.first > 0) {
        const int before = windowRows(rows, band.first);
        auto* window = reinterpret_cast<unsigned char*>(band.window.data());
        for (int i = 0, y = band.first - before; i < before; ++i, ++y)
            filteredRow(rows, y, rowAbove(rows, band, y), window + i * size);
        const qsizetype used = std::min(band.window.size(), kWindow);
        if (deflateSetDictionary(&stream, window + (band.window.size() - used),
                                 static_cast<uInt>(used)) != Z_OK)
            return;
    }
    stream.next_out = reinterpret_cast<Bytef*>(band.deflated.data());
    stream.avail_out = static_cast<uInt>(band.deflated.size());
    auto* line = reinterpret_cast<unsigned char*>(band.line.data());
    for (int y = band.first; y < band.end; ++y) {
        filteredRow(rows, y, rowAbove(rows, band, y), line);
        band.adler = adler32(band.adler, line, static_cast<uInt>(size));
        stream.next_in = line;
        stream.avail_in = static_cast<uInt>(size);
        const bool lastRow = y + 1 == band.end;
        const int flush = !lastRow ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH;
        const int status = deflate(&stream, flush);
        if (status == Z_STREAM_ERROR || stream.avail_in != 0 ||
            (lastRow && band.last && status != Z_STREAM_END))
            return;
    }
    band.length = static_cast<z_off_t>((band.end - band.first) * size);
    band.deflated.truncate(static_cast<qsizetype>(stream.total_out));
    band.ok = true;
}

// The rows cut into bands, each deflated on a thread of its own (the first on the caller's).
std::vector<Band> deflatedBands(const QImage& rows) {
    const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
    const int count =
        std::max(1, std::min({rows.height() / kLeastBandRows, static_cast<int>(processors),
                              static_cast<int>(kMostBands)}));
    std::vector<Band> bands(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Band& band = bands[static_cast<std::size_t>(i)];
        band.first = rows.height() * i / count;
        band.end = rows.height() * (i + 1) / count;
        band.last = i + 1 == count;
        prepare(rows, band);
    }
    std::vector<std::jthread> threads;
    for (std::size_t i = 1; i < bands.size(); ++i) {
        try {
            threads.emplace_back([&rows, &band = bands[i]] { deflateBand(rows, band); });
        } catch (const std::system_error&) {
            deflateBand(rows, bands[i]); // no thread to be had: on this one
        }
    }
    deflateBand(rows, bands.front());
    threads.clear(); // joins them
    return bands;
}

void appendNumber(QByteArray& out, quint32 number) {
    const quint32 big = qToBigEndian(number);
    out.append(reinterpret_cast<const char*>(&big), sizeof big);
}

// A chunk: its length, type and data, and the CRC of type and data.
void appendChunk(QByteArray& out, const char* type, QByteArrayView data) {
    appendNumber(out, static_cast<quint32>(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    appendNumber(
        out, static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(out.constData() + start),
                                        static_cast<uInt>(out.size() - start))));
}

std::optional<QByteArray> encode(const QImage& rows) {
    std::vector<Band> bands = deflatedBands(rows);
    QByteArray stream(kZlibHeader.data(), kZlibHeader.size());
    uLong adler = 1;
    for (const Band& band : bands) {
        if (!band.ok)
            return std::nullopt;
        stream.append(band.deflated);
        adler = adler32_combine(adler, band.adler, band.length);
    }
    appendNumber(stream, static_cast<quint32>(adler));

    QByteArray header;
    appendNumber(header, static_cast<quint32>(rows.width()));
    appendNumber(header, static_cast<quint32>(rows.height()));
    const bool alpha = rows.format() == QImage::Format_RGBA8888;
    // 8 bits a sample, RGB or RGBA, deflate, adaptive filters, no interlacing.
    const std::array<char, 5> format = {'\x08', alpha ? '\x06' : '\x02', '\0', '\0', '\0'};
    header.append(format.data(), format.size());

    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    file.reserve(file.size() + 64 + stream.size());
    appendChunk(file, "IHDR", header);
    if (rows.dotsPerMeterX() > 0 && rows.dotsPerMeterY() > 0) {
        QByteArray resolution;
        appendNumber(resolution, static_cast<quint32>(rows.dotsPerMeterX()));
        appendNumber(resolution, static_cast<quint32>(rows.dotsPerMeterY()));
        resolution.append('\x01'); // per metre
        appendChunk(file, "pHYs", resolution);
    }
    for (qsizetype at = 0; at < stream.size(); at += kMostChunkBytes)
        appendChunk(
            file, "IDAT",
            QByteArrayView(stream).sliced(at).first(std::min(kMostChunkBytes, stream.size() - at)));
    appendChunk(file, "IEND", {});
    return file;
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
    return encode(rows);
}
