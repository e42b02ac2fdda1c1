// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprite_painter.h"

#include <QImage>
#include <QPainter>

// Scales pictures to device pixels ahead of drawing, then paints them through one QPainter that
// lives as long as its SpritePainter.
QPixmap scaledSpritePicture(const QPixmap& picture, QSize size, qreal devicePixelRatio) {
    QPixmap scaled = QPixmap::fromImage(picture.toImage().scaled(
        size * devicePixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // At ratio 1.5, 32 logical pixels became 48; this makes them draw as 32 again.
    scaled.setDevicePixelRatio(devicePixelRatio);
    return scaled;
}

SpritePainter::SpritePainter(QPaintDevice* device) : painter_(std::make_unique<QPainter>(device)) {}

// Defined here because deleting the QPainter needs its complete type, which the header only
// forward-declares.
SpritePainter::~SpritePainter() = default;

void SpritePainter::draw(QPoint topLeft, const QPixmap& picture) {
    painter_->drawPixmap(topLeft, picture);
}
