// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QtGlobal>

// The sprite pictures of the layout (resources/prey.jpg and predator.jpg) as the main window
// shows them: decoded and with their surround made clear (withClearSurround), non-premultiplied
// ARGB32 pixels row by row. The build writes them from the JPEG files.
struct SpritePixels {
    int width;
    int height;
    const quint32* pixels;

    // The picture over the pixels, which it does not copy.
    QImage image() const {
        return QImage(reinterpret_cast<const uchar*>(pixels), width, height, QImage::Format_ARGB32);
    }
};
SpritePixels preySpritePixels();
SpritePixels predatorSpritePixels();
