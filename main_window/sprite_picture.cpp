// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprite_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Lighter than this, a pixel of the surround is white with JPEG noise: fully transparent.
constexpr int kNearWhite = 240;
// Within this of full opacity, a pixel is the animal's own, with JPEG noise: left as it is.
constexpr double kOpaqueEnough = 0.9;

struct Grid {
    int width, height;
    std::size_t at(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// The animal's colour: the mean grey of the pixels closer to the darkest one than to white.
double inkGrey(const QImage& image) {
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const int grey = qGray(image.pixel(x, y)); 2 * grey < darkest + 255) {
                sum += grey;
                ++count;
            }
    return count > 0 ? sum / count : 0;
}

// The pixels lighter than halfway between the animal and white that the border reaches.
std::vector<bool> surround(const QImage& image, const Grid& grid, double ink) {
    std::vector<bool> reached(static_cast<std::size_t>(grid.width) * grid.height, false);
    std::vector<QPoint> pending;
    const auto visit = [&](int x, int y) {
        if (!grid.inside(x, y) || reached[grid.at(x, y)] ||
            2 * qGray(image.pixel(x, y)) < ink + 255)
            return;
        reached[grid.at(x, y)] = true;
        pending.emplace_back(x, y);
    };
    for (int x = 0; x < grid.width; ++x) {
        visit(x, 0);
        visit(x, grid.height - 1);
    }
    for (int y = 0; y < grid.height; ++y) {
        visit(0, y);
        visit(grid.width - 1, y);
    }
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        visit(p.x() + 1, p.y());
        visit(p.x() - 1, p.y());
        visit(p.x(), p.y() + 1);
        visit(p.x(), p.y() - 1);
    }
    return reached;
}

// A pixel seen on white as the animal's colour at opacity `alpha` over white.
QRgb unmixedFromWhite(QRgb seen, double alpha) {
    if (alpha <= 0)
        return qRgba(0, 0, 0, 0);
    const auto channel = [alpha](int value) {
        return std::clamp(static_cast<int>(std::lround((value - (1 - alpha) * 255) / alpha)), 0,
                          255);
    };
    return qRgba(channel(qRed(seen)), channel(qGreen(seen)), channel(qBlue(seen)),
                 static_cast<int>(std::lround(alpha * 255)));
}

} // namespace

QImage withClearSurround(const QImage& picture) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const Grid grid{image.width(), image.height()};
    const double ink = std::min(inkGrey(image), kNearWhite - 1.0);
    const std::vector<bool> reached = surround(image, grid, ink);
    const QImage seen = image.copy();
    // The surround and the ring of pixels around it, the animal's soft edge.
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy)
                for (int dx = -1; dx <= 1 && !edge; ++dx)
                    edge = grid.inside(x + dx, y + dy) && reached[grid.at(x + dx, y + dy)];
            if (!edge)
                continue;
            const QRgb pixel = seen.pixel(x, y);
            const double alpha = std::max((kNearWhite - qGray(pixel)) / (kNearWhite - ink), 0.0);
            if (alpha < kOpaqueEnough)
                image.setPixel(x, y, unmixedFromWhite(pixel, alpha));
        }
    }
    return image;
}
