// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QApplication;

// Makes the application object of the windows. Where Qt finds no display to show them on,
// the program ends with one line in the user's language and status 1 instead of Qt's
// report and abort; Qt's other messages while it starts are printed as ever, once it has
// started.
std::unique_ptr<QApplication> openWindowSystem(int& argc, char** argv);
