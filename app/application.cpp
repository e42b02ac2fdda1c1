// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "version.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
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

// The sizes a window's title, task bar and switcher show; every file of an icon is decoded
// when it is made, and the 256-pixel one cost more than the rest of the main window's making.
QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/fauvelin-%1.png").arg(size), QSize(size, size));
    return icon;
}

void endProgramWhenClosed(QWidget* mainWindow) {
    QApplication::setQuitOnLastWindowClosed(false);
    mainWindow->installEventFilter(new CloseWatch(mainWindow));
}
