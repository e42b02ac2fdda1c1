// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Colours as the program names them, in blue-green-red byte order.
using TColor = quint32;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
// A control's own default colour; on a canvas it draws black.
constexpr TColor clDefault = 0x20000000;

constexpr int redOf(TColor c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(TColor c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(TColor c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// Colours of the views beyond the time plot.
constexpr TColor clPurple = 0x800080;
constexpr TColor clGray = 0x808080;

// The colour mixed with white, `percent` per cent white: the paler pens of kept runs.
constexpr TColor paler(TColor c, int percent = 50) {
    if (c == clDefault)
        c = clBlack;
    const auto mix = [percent](int v) {
        return static_cast<TColor>(v + ((255 - v) * percent + 50) / 100);
    };
    return mix(redOf(c)) | (mix(greenOf(c)) << 8) | (mix(blueOf(c)) << 16);
}
