#include "plot_export.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

QString cannotWrite(const QString& fileName, const QString& reason) {
    return QCoreApplication::translate("PlotExport", "Cannot write \"%1\": %2")
        .arg(fileName, reason);
}

// Writes the bytes in full, or leaves the file as it was.
QString writeWhole(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(fileName, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return cannotWrite(fileName, reason);
    }
    if (!file.commit())
        return cannotWrite(fileName, file.errorString());
    return {};
}

} // namespace

QString savePlotPng(Canvas& canvas, const QString& fileName, int scale) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QImage image = scale == 1 ? canvas.bitmap() : canvas.render(scale);
    if (!image.save(&buffer, "PNG"))
        return cannotWrite(fileName, QCoreApplication::translate(
                                         "PlotExport", "the picture could not be encoded"));
    return writeWhole(fileName, bytes);
}

QString savePlotSvg(Canvas& canvas, const QString& fileName, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(canvas.width(), canvas.height()));
    svg.setViewBox(QRect(0, 0, canvas.width(), canvas.height()));
    svg.setResolution(96);
    svg.setTitle(title);
    QPainter painter;
    if (!painter.begin(&svg))
        return cannotWrite(fileName, QCoreApplication::translate(
                                         "PlotExport", "the picture could not be encoded"));
    canvas.replay(painter);
    painter.end();
    return writeWhole(fileName, bytes);
}
