// SPDX-License-Identifier: GPL-3.0-or-later
// The test main of programs that need a QApplication (offscreen, see the CTest setup).

#include "accessible_windows.h"
#include "focus_style.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Pictures and text widths do not depend on the machine's preferred sans font: the tests,
    // and the export tool they start, draw with DejaVu Sans alone (fonts.conf.in).
    qputenv("FONTCONFIG_FILE", FAUVELIN_TEST_FONTS_CONF);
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
