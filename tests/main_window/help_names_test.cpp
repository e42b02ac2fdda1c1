// SPDX-License-Identifier: GPL-3.0-or-later
// Program help names every command: each item of the main window's menus and each button,
// choice and check box of the graph window (with the Save button's choices), by its caption
// as the user sees it, in English and in German.

#include "fvl_graph.h"
#include "fvl_main.h"
#include "mnemonics.h"
#include "recording_dialogs.h"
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

// A caption as the help writes it: without its mnemonic, without the dots that say a dialog
// follows, and without the number it shows now ("Random seed (1)…").
QString named(const QString& caption) {
    QString text = withoutMnemonic(caption);
    text.remove(QRegularExpression(QStringLiteral("(…|\\.\\.\\.)$")));
    text.remove(QRegularExpression(QStringLiteral(" \\(\\d+\\)$")));
    return text.trimmed();
}

// Every caption of a command the user can give: the main window's menus and their items (the
// recent files aside, which are the user's), the graph window's buttons, choices and check
// boxes and the items of a button's menu.
QStringList commandCaptions() {
    RecordingDialogs dialogs;
    TfFvl main(dialogs);
    TfFvlG graph;
    QStringList captions;
    for (QAction* menu : main.menuBar()->actions()) {
        captions << named(menu->text());
        for (QAction* item : menu->menu()->actions())
            if (!item->isSeparator())
                captions << named(item->text());
    }
    for (QAbstractButton* button : graph.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty())
            continue;
        captions << named(button->text());
        if (auto* push = qobject_cast<QPushButton*>(button); push != nullptr && push->menu())
            for (QAction* item : push->menu()->actions())
                if (!item->isSeparator())
                    captions << named(item->text());
    }
    return captions;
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
