// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fvl_graph.h"
#include "fvl_main.h"
#include "mnemonics.h"
#include "recording_dialogs.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>

// A caption as the help writes it: without its mnemonic, without the dots that say a dialog
// follows, and without the number it shows now ("Random seed (1)…").
inline QString named(const QString& caption) {
    QString text = withoutMnemonic(caption);
    text.remove(QRegularExpression(QStringLiteral("(…|\\.\\.\\.)$")));
    text.remove(QRegularExpression(QStringLiteral(" \\(\\d+\\)$")));
    return text.trimmed();
}

// Every caption of a command the user can give: the main window's menus and their items (the
// recent files aside, which are the user's), the graph window's buttons, choices and check
// boxes and the items of a button's menu.
inline QStringList commandCaptions() {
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
