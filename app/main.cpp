// SPDX-License-Identifier: GPL-3.0-or-later
// Fauvelin: a predator-prey simulation for teaching population biology.

#include "accessible_windows.h"
#include "application.h"
#include "dialog_service.h"
#include "fit_to_screen.h"
#include "focus_style.h"
#include "fvl_graph.h"
#include "fvl_help.h"
#include "fvl_main.h"
#include "translations.h"

#include <QApplication>

TfFvl* fFvl = nullptr;
TfFvlG* fFvlG = nullptr;
TfFvlH* fFvlH = nullptr;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    describeProgram();
    keepFocusVisible();
    announceWindowsAsWindows();
    // Before any window, whose layout takes its texts in the user's language.
    const QString language = installTranslations();
    fitDesignToScreen();

    QtDialogService dialogs;
    TfFvl mainWindow(dialogs);
    fFvl = &mainWindow;
    TfFvlG graphWindow;
    fFvlG = &graphWindow;
    TfFvlH helpWindow(HelpFiles::standard(language));
    fFvlH = &helpWindow;
    mainWindow.attachWindows(fFvlG, fFvlH);
    dialogs.setOwner(&mainWindow);

    endProgramWhenClosed(&mainWindow);
    mainWindow.show();
    // A lesson file named on the command line (a file manager passes one) opens at once.
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1)
        mainWindow.openLesson(arguments.at(1));
    return QApplication::exec();
}
