// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite picture's clear surround on a picture small enough to work out by hand.

#include "sprite_picture.h"
#include "sprite_pixels.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <utility>

namespace {

// W white, D the animal, E its eye (white, enclosed), S a light pixel of the surround,
// G a grey pixel of the animal's edge, touching the surround only from below.
QImage fixture() {
    const char* rows[] = {"WWWWWWW", "WWWWWWW", "WWDDDWW", "WSDEDWW",
                          "WWDGDWW", "WWWWWWW", "WWWWWWW"};
    QImage image(7, 7, QImage::Format_RGB32);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            const int grey = rows[y][x] == 'D'   ? 20
                             : rows[y][x] == 'S' ? 180
                             : rows[y][x] == 'G' ? 110
                                                 : 255;
            image.setPixel(x, y, qRgb(grey, grey, grey));
        }
    return image;
}

} // namespace

TEST(SpritePicture, ClearsTheSurroundAndSoftensOnlyItsRing) {
    const QImage sprite = withClearSurround(fixture());
    ASSERT_EQ(sprite.format(), QImage::Format_ARGB32);
    // The animal's grey is the mean of its dark pixels, 31.25; a pixel of the ring takes the
    // opacity (240 - grey) / (240 - 31.25) over white, unmixed from white.
    const struct {
        QPoint at;
        QRgb expected;
    } cases[] = {
        {{0, 0}, qRgba(0, 0, 0, 0)},      // white surround: clear
        {{6, 6}, qRgba(0, 0, 0, 0)},      // to the far corner
        {{1, 3}, qRgba(0, 0, 0, 73)},     // light, reached: faint
        {{3, 4}, qRgba(22, 22, 22, 159)}, // the edge below the animal: half clear
        {{2, 2}, qRgb(20, 20, 20)},       // the animal beside the surround: opaque enough
        {{3, 3}, qRgb(255, 255, 255)},    // the eye, out of the surround's reach
        {{3, 2}, qRgb(20, 20, 20)},       // the animal above the eye
    };
    for (const auto& c : cases)
        EXPECT_EQ(sprite.pixel(c.at), c.expected) << c.at.x() << ", " << c.at.y();
}

// The pixels the build works out are those the layout's pictures give as the program runs.
TEST(SpritePicture, TheBuiltPixelsAreTheLayoutsPicturesWithTheirSurroundClear) {
    for (const auto& [file, built] :
         {std::pair{":/pictures/prey.jpg", preySpritePixels()},
          std::pair{":/pictures/predator.jpg", predatorSpritePixels()}}) {
        const QImage shown = withClearSurround(QPixmap(file).toImage());
        ASSERT_FALSE(shown.isNull()) << file;
        EXPECT_EQ(built.image(), shown) << file;
    }
}
