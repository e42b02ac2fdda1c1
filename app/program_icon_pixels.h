// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <span>

// The program icon in each size it is made in (16, 32, 48 and 64 pixels), as Qt shows its PNG
// files: premultiplied ARGB32 pixels, row by row. The build writes them from the PNG files.
struct IconPixels {
    int size;
    const quint32* pixels;
};
std::span<const IconPixels> programIconPixels();
