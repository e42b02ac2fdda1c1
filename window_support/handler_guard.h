// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialog_service.h"

#include <QObject>

#include <functional>

// Runs an event handler. An exception that escapes it ends the handler and goes to the
// standard error report; if the user chooses to quit, the event loop ends. Nothing is
// undone: the program goes on with the state the handler had reached.
void runHandler(DialogService& dialogs, const std::function<void()>& handler);

// Connects a signal to a handler that runs through runHandler; the connection lives as long
// as `context`.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectHandler(Sender* sender, Signal signal, QObject* context,
                                       DialogService& dialogs, Handler handler) {
    return QObject::connect(sender, signal, context,
                            [&dialogs, handler] { runHandler(dialogs, handler); });
}
