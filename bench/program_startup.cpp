// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up, as its main makes it, ending at the main window's first paint.

#include "application.h"
#include "dialog_service.h"
#include "first_paint.h"
#include "fvl_graph.h"
#include "fvl_help.h"
#include "fvl_main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fauvelin"));
    QtDialogService dialogs;
    TfFvl mainWindow(dialogs);
    TfFvlG graphWindow;
    TfFvlH helpWindow;
    mainWindow.attachWindows(&graphWindow, &helpWindow);
    endProgramWhenClosed(&mainWindow);
    new QuitAfterFirstPaint(&mainWindow);
    mainWindow.show();
    return QApplication::exec();
}
