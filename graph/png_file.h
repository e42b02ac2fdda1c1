// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// A picture as the bytes of a PNG file, lossless: 8-bit RGB, or RGBA when the picture has an
// alpha channel, with the picture's resolution. Every row takes the same filter (its
// difference from the row above, which suits a plot's flat areas and straight lines) and
// zlib's level 3: a third of the time of trying every filter on every row, at about the same
// size (35 to 40 kB for a 1140 × 600 plot). Bands of rows are compressed side by side on a few
// threads into one zlib stream, each band given the rows before it as its window, so the file
// is as small as from one thread. Nothing when zlib cannot encode it.
std::optional<QByteArray> pngBytes(const QImage& picture);
