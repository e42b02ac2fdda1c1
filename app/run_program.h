// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// The program from its command line to the end of its event loop, as `main` runs it: the
// answers that need no display, or the application object, the translations, the fit to the
// screen and the remembered zoom, the three windows and a lesson named on the command line.
// `beforeShow`, when given, is handed the main window just before it is first shown (the
// start-up benchmark watches its first paint there). Returns the exit status.
int runProgram(int argc, char* argv[], const std::function<void(QWidget*)>& beforeShow = {});
