// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprite_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Lighter than this, a pixel of the surround is white with JPEG noise: fully transparent.
constexpr int kNearWhite = 240;
// Within this of full opacity, a pixel is the animal's own, with JPEG noise: left as it is.
constexpr double kOpaqueEnough = 0.9;

struct Grid {
    int width, height;
    std::size_t size() const { return static_cast<std::size_t>(width) * height; }
    std::size_t at(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

// The grey of every pixel, row by row.
std::vector<int> greys(const QImage& image, const Grid& grid) {
    std::vector<int> grey(grid.size());
    for (int y = 0; y < grid.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < grid.width; ++x)
            grey[grid.at(x, y)] = qGray(line[x]);
    }
    return grey;
}

// The animal's colour: the mean grey of the pixels closer to the darkest one than to white.
double inkGrey(const std::vector<int>& grey) {
    int darkest = 255;
    for (const int g : grey)
        darkest = std::min(darkest, g);
    double sum = 0;
    int count = 0;
    for (const int g : grey)
        if (2 * g < darkest + 255) {
            sum += g;
            ++count;
        }
    return count > 0 ? sum / count : 0;
}

// The pixels lighter than halfway between the animal and white that the border reaches.
std::vector<std::uint8_t> surround(const std::vector<int>& grey, const Grid& grid, double ink) {
    std::vector<std::uint8_t> reached(grid.size(), 0);
    std::vector<std::pair<int, int>> pending;
    const auto visit = [&](int x, int y) {
        const std::size_t i = grid.at(x, y);
        if (reached[i] || 2 * grey[i] < ink + 255)
            return;
        reached[i] = 1;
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
        const auto [x, y] = pending.back();
        pending.pop_back();
        if (x + 1 < grid.width)
            visit(x + 1, y);
        if (x > 0)
            visit(x - 1, y);
        if (y + 1 < grid.height)
            visit(x, y + 1);
        if (y > 0)
            visit(x, y - 1);
    }
    return reached;
}

// The pixels of `marked` and their eight neighbours.
std::vector<std::uint8_t> grown(const std::vector<std::uint8_t>& marked, const Grid& grid) {
    std::vector<std::uint8_t> across(grid.size(), 0);
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x)
            across[grid.at(x, y)] = marked[grid.at(x, y)] |
                                    (x > 0 ? marked[grid.at(x - 1, y)] : 0) |
                                    (x + 1 < grid.width ? marked[grid.at(x + 1, y)] : 0);
    std::vector<std::uint8_t> around(grid.size(), 0);
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x)
            around[grid.at(x, y)] = across[grid.at(x, y)] |
                                    (y > 0 ? across[grid.at(x, y - 1)] : 0) |
                                    (y + 1 < grid.height ? across[grid.at(x, y + 1)] : 0);
    return around;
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

// Made by the build for both sprite pictures (sprite_pixels.h): the pixels are read and
// written in place, row by row, rather than one call each.
QImage withClearSurround(const QImage& picture) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const Grid grid{image.width(), image.height()};
    const std::vector<int> grey = greys(image, grid);
    const double ink = std::min(inkGrey(grey), kNearWhite - 1.0);
    // The surround and the ring of pixels around it, the animal's soft edge. Each pixel is
    // made from its own value as seen, before it is written.
    const std::vector<std::uint8_t> edge = grown(surround(grey, grid, ink), grid);
    for (int y = 0; y < grid.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < grid.width; ++x) {
            if (!edge[grid.at(x, y)])
                continue;
            const double alpha =
                std::max((kNearWhite - grey[grid.at(x, y)]) / (kNearWhite - ink), 0.0);
            if (alpha < kOpaqueEnough)
                line[x] = unmixedFromWhite(line[x], alpha);
        }
    }
    return image;
}
