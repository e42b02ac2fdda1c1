#include "application.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

class CloseWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Close)
            QCoreApplication::quit();
        return false;
    }
};

} // namespace

void endProgramWhenClosed(QWidget* mainWindow) {
    QApplication::setQuitOnLastWindowClosed(false);
    mainWindow->installEventFilter(new CloseWatch(mainWindow));
}
