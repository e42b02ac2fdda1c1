// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QIcon;
class QWidget;

// The program's name, version, desktop entry and icon, for the desktop and for every window
// and dialog. No display name is set: Qt would append it to every title.
void describeProgram();

// The program's icon, in every size it is drawn in.
QIcon programIcon();

// The program ends when its main window closes, whatever other window is still open.
// Call before the event loop runs; the other windows then only hide when closed.
void endProgramWhenClosed(QWidget* mainWindow);
