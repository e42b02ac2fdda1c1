// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_export.h"

#include "png_file.h"
#include "whole_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgGenerator>

namespace {

// Encodes a canvas's drawing in memory as PNG or SVG bytes and writes such bytes to a file. Both
// save functions go the same way: they encode first, then hand the optional bytes to saveWhole,
// which turns a missing encoding or a reason from writeWholeFile into one message naming the file.
// A picture that fails to encode therefore never reaches the file.
QString cannotWrite(const QString& fileName, const QString& reason) {
    return QCoreApplication::translate("PlotExport", "Cannot write \"%1\": %2")
        .arg(fileName, reason);
}

QString notEncoded() {
    return QCoreApplication::translate("PlotExport", "the picture could not be encoded");
}

QString saveWhole(const QString& fileName, const std::optional<QByteArray>& bytes) {
    if (!bytes)
        return cannotWrite(fileName, notEncoded());
    const QString reason = writeWholeFile(fileName, *bytes);
    return reason.isEmpty() ? QString() : cannotWrite(fileName, reason);
}

} // namespace

std::optional<QByteArray> plotPng(Canvas& canvas, int scale) {
    return pngBytes(scale == 1 ? canvas.bitmap() : canvas.render(scale));
}

QString savePlotPng(Canvas& canvas, const QString& fileName, int scale) {
    return saveWhole(fileName, plotPng(canvas, scale));
}

std::optional<QByteArray> plotSvg(Canvas& canvas, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(canvas.width(), canvas.height()));
    // The view box equals the size, so one SVG unit is one canvas unit.
    svg.setViewBox(QRect(0, 0, canvas.width(), canvas.height()));
    svg.setResolution(96);
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg))
        return std::nullopt;
    canvas.replay(painter);
    // QSvgGenerator completes its document when painting ends; bytes returned before this would be
    // unfinished.
    painter.end();
    return bytes;
}

QString savePlotSvg(Canvas& canvas, const QString& fileName, const QString& title) {
    return saveWhole(fileName, plotSvg(canvas, title));
}
