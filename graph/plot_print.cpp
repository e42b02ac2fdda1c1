// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_print.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

// Replays the drawing onto a landscape page, with one scale for both directions so that its
// proportions hold.
bool printPlot(Canvas& canvas, QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // The smaller ratio fits both ways: a 1000 × 800 canvas on a 3000 × 2000 page gets 2.5,
    // leaving 250 at left and right.
    const double scale = std::min(page.width() / canvas.width(), page.height() / canvas.height());
    painter.translate((page.width() - scale * canvas.width()) / 2,
                      (page.height() - scale * canvas.height()) / 2);
    painter.scale(scale, scale);
    canvas.replay(painter);
    return painter.end();
}
