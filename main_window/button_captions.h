// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The captions of the run buttons, which also hold the run's state: the handlers compare
// them exactly, in the user's language (the layout's own texts, in the layout's context).
namespace caption {
inline QString start() {
    return QCoreApplication::translate("TfFvl", "Start");
}
inline QString stop() {
    return QCoreApplication::translate("TfFvl", "Stop");
}
inline QString pause() {
    return QCoreApplication::translate("TfFvl", "Pause");
}
inline QString resume() {
    return QCoreApplication::translate("TfFvl", "Resume");
}
} // namespace caption
