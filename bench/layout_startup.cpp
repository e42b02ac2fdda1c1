// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the program's start-up: the main window's designed layout alone, built from
// its layout file with the pictures it carries, shown and painted once. No panel, menus
// handled, captions fitted or other windows.

#include "first_paint.h"
#include "ui_fvl_main.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    Ui_TfFvl layout;
    layout.setupUi(&window);
    new QuitAfterFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
