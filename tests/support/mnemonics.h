// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

// A caption as a menu shows it: the ampersand that marks its mnemonic left out ("&&" is one
// ampersand shown).
inline QString withoutMnemonic(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// A menu's items as it shows them: told first that it opens, as a menu that makes its items
// then (Settings > Language) fills itself.
inline QList<QAction*> shownItems(QMenu* menu) {
    emit menu->aboutToShow();
    return menu->actions();
}

// What keeps the menus from being used by their mnemonics alone: a menu or an item without
// one, or two in the same menu (or in the menu bar) with the same letter. Empty when every
// caption has its own.
inline QStringList mnemonicProblems(const QMenuBar* bar) {
    QStringList problems;
    const auto check = [&problems](const QList<QAction*>& actions, const QString& where) {
        QMap<QKeySequence, QString> taken;
        for (const QAction* action : actions) {
            if (action->isSeparator())
                continue;
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            if (key.isEmpty())
                problems << where + u'/' + action->text() + QStringLiteral(": no mnemonic");
            else if (taken.contains(key))
                problems << where + u'/' + action->text() + QStringLiteral(": same key as ") +
                                taken[key];
            else
                taken[key] = action->text();
        }
    };
    check(bar->actions(), QStringLiteral("menu bar"));
    for (const QAction* menu : bar->actions())
        if (menu->menu() != nullptr)
            check(shownItems(menu->menu()), withoutMnemonic(menu->text()));
    return problems;
}
