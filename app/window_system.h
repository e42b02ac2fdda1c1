// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QApplication;
class QByteArray;

// Makes the application object of the windows. Where Qt finds no display to show them on,
// the program ends with one line in the user's language and status 1 instead of Qt's
// report and abort; Qt's other messages while it starts are printed as ever, once it has
// started.
std::unique_ptr<QApplication> openWindowSystem(int& argc, char** argv);

// Whether the text of QT_SCALE_FACTOR is a scale Qt can lay windows out at, from 0.1 to 20
// (0 or "nan" leave Qt without a screen to place a window on; a tiny one makes a screen too
// large for its coordinates).
bool usableScaleFactor(const QByteArray& value);

// Drops a QT_SCALE_FACTOR that is not usable, saying so on standard error, so that the
// windows open at the screen's own scale. Call before openWindowSystem.
void dropUnusableScaleFactor();
