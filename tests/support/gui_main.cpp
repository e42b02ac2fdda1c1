// SPDX-License-Identifier: GPL-3.0-or-later
// The test main of programs that need a QApplication (offscreen, see the CTest setup).

#include "accessible_windows.h"
#include "focus_style.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The windows draw as in the program.
    keepFocusVisible();
    announceWindowsAsWindows();
    // The user's own settings (the recent lessons) are never touched by a test.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
