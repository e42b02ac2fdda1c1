// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_program.h"

#include "accessible_windows.h"
#include "after_first_paint.h"
#include "application.h"
#include "command_line.h"
#include "dialog_service.h"
#include "fit_to_screen.h"
#include "focus_style.h"
#include "fvl_graph.h"
#include "fvl_help.h"
#include "fvl_main.h"
#include "translations.h"
#include "window_system.h"
#include "zoom.h"

#include <QApplication>

TfFvl* fFvl = nullptr;
TfFvlG* fFvlG = nullptr;
TfFvlH* fFvlH = nullptr;

int runProgram(int argc, char* argv[], const std::function<void(QWidget*)>& beforeShow) {
    // Settled before a window can be made: --help, --version and bad usage need no display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = readCommandLine(arguments);
    if (line.action != CommandLine::Action::Start) {
        const QCoreApplication answering(argc, argv);
        installChosenTranslations();
        return answerCommandLine(line);
    }

    dropUnusableScaleFactor();
    const std::unique_ptr<QApplication> application = openWindowSystem(argc, argv);
    describeProgram();
    keepFocusVisible();
    announceWindowsAsWindows();
    // Before any window, whose layout takes its texts in the user's language.
    const QString language = installChosenTranslations();
    fitDesignToScreen();
    applyRememberedZoom();

    QtDialogService dialogs;
    TfFvl mainWindow(dialogs);
    fFvl = &mainWindow;
    // The graph and help windows are made once the main window has been painted, or when a
    // command reaches one of them first (window_on_demand.h): a person sees the main window
    // without waiting for them.
    mainWindow.attachWindows(
        [] {
            auto graphWindow = std::make_unique<TfFvlG>();
            fFvlG = graphWindow.get();
            return graphWindow;
        },
        [language] {
            auto helpWindow = std::make_unique<TfFvlH>(HelpFiles::standard(language));
            fFvlH = helpWindow.get();
            return helpWindow;
        });
    afterFirstPaint(&mainWindow, [&mainWindow] { mainWindow.makeWindows(); });
    dialogs.setOwner(&mainWindow);

    endProgramWhenClosed(&mainWindow);
    // A lesson file named on the command line (a file manager passes one) opens at once,
    // before the window is shown: a lesson that turns on the second week's settings makes the
    // window taller, and a window manager given a new size before it has framed the window
    // can move it up by its title bar.
    if (!line.lesson.isEmpty())
        mainWindow.openLesson(line.lesson);
    if (beforeShow)
        beforeShow(&mainWindow);
    mainWindow.show();
    return QApplication::exec();
}
