// SPDX-License-Identifier: GPL-3.0-or-later
#include "png_file.h"

#include <gtest/gtest.h>

namespace {

QImage decoded(const QImage& picture) {
    const std::optional<QByteArray> bytes = pngBytes(picture);
    EXPECT_TRUE(bytes.has_value());
    return bytes ? QImage::fromData(*bytes, "PNG") : QImage();
}

// Every pixel value, the alpha channel when there is one, and the resolution come back from
// the file; a picture of another format is written as what it shows.
TEST(PngFile, GivesBackEveryPixelAndTheResolution) {
    struct Case {
        const char* name;
        QImage::Format format;
        bool alpha;
    };
    for (const Case c : {Case{"opaque", QImage::Format_RGB32, false},
                         Case{"translucent", QImage::Format_ARGB32, true},
                         Case{"premultiplied", QImage::Format_ARGB32_Premultiplied, true},
                         Case{"grey", QImage::Format_Grayscale8, false}}) {
        SCOPED_TRACE(c.name);
        QImage picture(37, 11, c.format);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const int v = (x * 53 + y * 97) % 256;
                picture.setPixelColor(x, y, QColor(v, 255 - v, (v * 7) % 256, c.alpha ? v : 255));
            }
        picture.setDotsPerMeterX(7559);
        picture.setDotsPerMeterY(3780);
        const QImage back = decoded(picture);
        ASSERT_EQ(back.size(), picture.size());
        EXPECT_EQ(back.hasAlphaChannel(), c.alpha);
        EXPECT_EQ(back.dotsPerMeterX(), 7559);
        EXPECT_EQ(back.dotsPerMeterY(), 3780);
        const QImage::Format common = c.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        EXPECT_EQ(back.convertToFormat(common), picture.convertToFormat(common));
    }
}

// A picture tall enough to be compressed in bands side by side comes back whole: the bands'
// rows refer to rows across the bands' edges, as one stream over the picture would.
TEST(PngFile, PictureInBandsComesBackWhole) {
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        SCOPED_TRACE(format);
        QImage picture(301, 700, format);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const int v = (x / 5 * 31 + y % 7 * 17 + x * y % 3) % 256;
                picture.setPixelColor(x, y, QColor(v, (v * 3) % 256, 255 - v, 128 + v / 2));
            }
        const QImage back = decoded(picture);
        const QImage::Format common =
            picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        EXPECT_EQ(back.convertToFormat(common), picture.convertToFormat(common));
    }
}

TEST(PngFile, NullPictureHasNoFile) {
    EXPECT_FALSE(pngBytes(QImage()).has_value());
}

} // namespace
