// Fauvelin: a predator-prey simulation for teaching population biology.

#include "dialog_service.h"
#include "fvl_graph.h"
#include "fvl_help.h"
#include "fvl_main.h"

#include <QApplication>
#include <QEvent>

TfFvl* fFvl = nullptr;
TfFvlG* fFvlG = nullptr;
TfFvlH* fFvlH = nullptr;

namespace {

// Closing the main window ends the program, whatever other window is still open.
class MainWindowClose : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && watched == fFvl)
            QCoreApplication::quit();
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fauvelin"));
    QApplication::setApplicationDisplayName(QStringLiteral("Fauvelin"));
    QApplication::setApplicationVersion(QStringLiteral("1.1"));
    QApplication::setDesktopFileName(QStringLiteral("fauvelin"));
    QApplication::setQuitOnLastWindowClosed(false);

    QtDialogService dialogs;
    TfFvl mainWindow(dialogs);
    fFvl = &mainWindow;
    TfFvlG graphWindow;
    fFvlG = &graphWindow;
    TfFvlH helpWindow;
    fFvlH = &helpWindow;
    mainWindow.attachWindows(fFvlG, fFvlH);

    MainWindowClose closeWatch;
    mainWindow.installEventFilter(&closeWatch);
    mainWindow.show();
    return QApplication::exec();
}
