// SPDX-License-Identifier: GPL-3.0-or-later
// The floors under the export benchmarks: what a process pays for Qt before it does any work.
//   bench_qt_floor        creates a QCoreApplication and ends, with QtGui and QtSvg loaded as
//                         well, as a tool that draws needs them (bench_qt_core_floor: with
//                         QtCore alone, as fauvelin-export loads it for numbers and captions)
//   bench_qt_floor text   creates a QGuiApplication and measures one text in the plot's font,
//                         which makes Qt read the system's fonts

#include <QCoreApplication>
#ifdef FLOOR_WITH_GUI
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#endif

#include <cstring>

int main(int argc, char* argv[]) {
#ifdef FLOOR_WITH_GUI
    if (argc > 1 && std::strcmp(argv[1], "text") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication application(argc, argv);
        return QFontMetrics(QFont(QGuiApplication::font().family())).height() > 0 ? 0 : 1;
    }
#endif
    const QCoreApplication application(argc, argv);
    return 0;
}
