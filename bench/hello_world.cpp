// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of start-up: a Qt Widgets hello-world, built as the program is.

#include "first_paint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Hello, world"));
    new QuitAfterFirstPaint(&label);
    label.show();
    return QApplication::exec();
}
