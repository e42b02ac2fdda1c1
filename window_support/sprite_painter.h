// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QSize>

#include <memory>

class QPaintDevice;
class QPainter;

// A picture as an image label with scaled contents shows it at `size` logical pixels on a
// screen of `devicePixelRatio`: scaled smoothly once, then drawn pixel for pixel.
QPixmap scaledSpritePicture(const QPixmap& picture, QSize size, qreal devicePixelRatio);

// Draws sprites on a device, each over those drawn before it; the device's own clip (the
// area a paint event repaints) bounds them.
class SpritePainter {
public:
    explicit SpritePainter(QPaintDevice* device);
    ~SpritePainter();
    SpritePainter(const SpritePainter&) = delete;
    SpritePainter& operator=(const SpritePainter&) = delete;

    // A picture made by scaledSpritePicture, its top left corner at `topLeft`.
    void draw(QPoint topLeft, const QPixmap& picture);

private:
    std::unique_ptr<QPainter> painter_;
};
