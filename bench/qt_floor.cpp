// SPDX-License-Identifier: GPL-3.0-or-later
// The floors under the export benchmarks: what a process pays for Qt before it does any work.
//   bench_qt_floor        creates a QCoreApplication and ends, with QtGui and QtSvg loaded as
//                         well, as a tool that draws needs them (bench_qt_core_floor: with
//                         QtCore alone, as fauvelin-export loads it for numbers and captions)
//   bench_qt_floor text   creates a QGuiApplication and measures one text in the plot's font,
//                         which makes Qt read the system's fonts
//   bench_qt_floor picture  as text, and draws the text into a white 1140 x 600 image, the
//                         size of the plot, as the least a process that draws the plot does

#include <QCoreApplication>
#ifdef FLOOR_WITH_GUI
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#endif

#include <cstring>

int main(int argc, char* argv[]) {
#ifdef FLOOR_WITH_GUI
    if (argc > 1 && std::strcmp(argv[1], "text") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication application(argc, argv);
        return QFontMetrics(QFont(QGuiApplication::font().family())).height() > 0 ? 0 : 1;
    }
    if (argc > 1 && std::strcmp(argv[1], "picture") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication application(argc, argv);
        QFont font(QGuiApplication::font().family());
        font.setPixelSize(12);
        QImage image(1140, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(10, 20, QStringLiteral("Predator-prey model"));
        painter.end();
        return image.pixel(0, 0) == qRgb(255, 255, 255) ? 0 : 1;
    }
#endif
    const QCoreApplication application(argc, argv);
    return 0;
}
