#pragma once

class QWidget;

// The program ends when its main window closes, whatever other window is still open.
// Call before the event loop runs; the other windows then only hide when closed.
void endProgramWhenClosed(QWidget* mainWindow);
