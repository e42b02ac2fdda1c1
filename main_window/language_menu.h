// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>

class DialogService;
class QAction;
class QMenu;
class QWidget;

// Settings > Language: the system's language, then each language the program ships in its own
// name, and whether numbers take the chosen language's own format. The choice is remembered
// in the program's settings and taken at the next start, which the menu tells the user. The
// items are made when the menu is first opened (or asked for): each language's own name is
// read from its catalogue, which start-up need not wait for.
class LanguageMenu {
    Q_DECLARE_TR_FUNCTIONS(LanguageMenu)

public:
    LanguageMenu(QWidget* window, QMenu* settings, DialogService& dialogs);

    QMenu* menu() const { return menu_; }
    // The system's language first, then the languages by their codes ("" first, "de", "en"…).
    const QList<QAction*>& languageItems();
    QAction* numbersItem();

private:
    void makeItems();
    void chooseLanguage(const QString& language);
    void chooseNumbers(bool own);

    QWidget* window_;
    DialogService& dialogs_;
    QMenu* menu_ = nullptr;
    QList<QAction*> items_;
    QAction* numbers_ = nullptr;
};
