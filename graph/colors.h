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
