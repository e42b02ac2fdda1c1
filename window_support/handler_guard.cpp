// SPDX-License-Identifier: GPL-3.0-or-later
#include "handler_guard.h"

#include <QCoreApplication>

#include <exception>

void runHandler(DialogService& dialogs, const std::function<void()>& handler) {
    QString message;
    try {
        handler();
        return;
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    }
    // Reached only after an exception. exit() just tells the event loop to end with code 1, so
    // control still returns to the caller.
    if (dialogs.errorReport(message) == DialogService::ErrorChoice::Quit)
        QCoreApplication::exit(1);
}
