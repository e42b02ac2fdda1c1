// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "program_icon_pixels.h"
#include "version.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {

class CloseWatch : public QObject {
public:
    using QObject::QObject;
    // The window has its say first: a close it refuses (the user kept a changed lesson)
    // ends nothing.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent() || event->type() != QEvent::Close)
            return false;
        watched->event(event);
        if (event->isAccepted())
            QCoreApplication::quit();
        return true;
    }
};

} // namespace

void describeProgram() {
    QApplication::setApplicationName(QStringLiteral("fauvelin"));
    QApplication::setApplicationVersion(QStringLiteral(FAUVELIN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.fauvelin.Fauvelin"));
    QApplication::setWindowIcon(programIcon());
}

// The sizes a window's title, task bar and switcher show. A window system that shows the icon
// takes every size of it as the main window is first shown: the pixels come decoded from the
// build, as a file of the icon would be decoded when it is added (the 16-bit PNG files took
// longer than the rest of the main window's making beyond its layout).
QIcon programIcon() {
    QIcon icon;
    for (const IconPixels& size : programIconPixels())
        icon.addPixmap(
            QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(size.pixels), size.size,
                                      size.size, QImage::Format_ARGB32_Premultiplied)));
    return icon;
}

void endProgramWhenClosed(QWidget* mainWindow) {
    QApplication::setQuitOnLastWindowClosed(false);
    mainWindow->installEventFilter(new CloseWatch(mainWindow));
}
