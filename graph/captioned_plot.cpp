// SPDX-License-Identifier: GPL-3.0-or-later
#include "captioned_plot.h"

namespace {

// The lines' distance from the band's left and top edges, the gap between them and the room
// under the second.
constexpr int kLeft = 6;
constexpr int kTop = 8;
constexpr int kBetween = 4;
constexpr int kBelow = 8;

} // namespace

int captionBandHeight(const Canvas& plot) {
    return kTop + 2 * plot.textHeight() + kBetween + kBelow;
}

Canvas captionedPlot(Canvas& plot, const QString& title, const QString& parameterLine) {
    const int band = captionBandHeight(plot);
    Canvas captioned(plot.width(), plot.height() + band);
    captioned.setPenColor(clWhite);
    captioned.setBrushColor(clWhite);
    captioned.Rectangle(0, 0, plot.width(), band);
    captioned.setFontColor(clBlack);
    const int room = plot.width() - 2 * kLeft;
    captioned.setFontBold(true);
    captioned.TextOut(kLeft, kTop, captioned.elidedText(title, room));
    captioned.setFontBold(false);
    captioned.TextOut(kLeft, kTop + captioned.textHeight() + kBetween,
                      captioned.elidedText(parameterLine, room));
    captioned.drawCanvas(plot, 0, band);
    return captioned;
}
