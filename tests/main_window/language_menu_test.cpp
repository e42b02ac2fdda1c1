// SPDX-License-Identifier: GPL-3.0-or-later
// Settings > Language: each shipped language by its own name, in the order of the names.

#include "language_choice.h"
#include "language_menu.h"
#include "recording_dialogs.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

// Builds the language menu on a bare window and checks its items against the shipped languages and
// English: the first item carries no code, the others carry one code each, show that language's
// own name and stand in strictly rising order.
TEST(LanguageMenu, NamesEachLanguageByItsOwnNameInTheOrderOfTheNames) {
    RecordingDialogs dialogs;
    QWidget window;
    QMenu settings;
    LanguageMenu menu(&window, &settings, dialogs);
    QStringList codes = languages::shipped();
    ASSERT_FALSE(codes.isEmpty()) << "the build's catalogues are not found";
    codes << QStringLiteral("en");
    const QList<QAction*>& items = menu.languageItems();
    ASSERT_EQ(items.size(), codes.size() + 1);
    EXPECT_TRUE(items[0]->data().toString().isEmpty()); // the system's language
    QStringList names;
    for (qsizetype i = 1; i < items.size(); ++i) {
        const QString code = items[i]->data().toString();
        // Taking the code out makes a second item with it fail; with the size checked above, no
        // language can be left out.
        EXPECT_TRUE(codes.removeOne(code)) << code.toStdString();
        const QString name = items[i]->text().remove(u'&');
        EXPECT_EQ(name, languages::ownName(code)) << code.toStdString();
        if (!names.isEmpty()) {
            EXPECT_LT(names.last().localeAwareCompare(name), 0) << name.toStdString();
        }
        names << name;
    }
}
