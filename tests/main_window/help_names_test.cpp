// SPDX-License-Identifier: GPL-3.0-or-later
// Program help names every command: each item of the main window's menus and each button,
// choice and check box of the graph window (with the Save button's choices), by its caption
// as the user sees it, in English and in German.

#include "command_captions.h"
#include "translations.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString helpText(const QString& name) {
    QFile file(QStringLiteral(FAUVELIN_HELP_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The captions that the Program help text does not name.
QStringList unnamed(const QString& help) {
    QStringList missing;
    for (const QString& caption : commandCaptions())
        if (!help.contains(caption))
            missing << caption;
    return missing;
}

TEST(ProgramHelp, NamesEveryCommandOfTheMenusAndTheGraphWindow) {
    const QString english = helpText("help2.txt");
    ASSERT_FALSE(english.isEmpty());
    EXPECT_EQ(unnamed(english), QStringList());

    std::unique_ptr<QTranslator> german =
        programTranslator(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_NE(german, nullptr);
    QCoreApplication::installTranslator(german.get());
    const QStringList missing = unnamed(helpText("de/help2.txt"));
    QCoreApplication::removeTranslator(german.get());
    EXPECT_EQ(missing, QStringList());
}

} // namespace
