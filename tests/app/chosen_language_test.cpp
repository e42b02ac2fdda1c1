// SPDX-License-Identifier: GPL-3.0-or-later
// The language chosen in Settings > Language, as the next start takes it: CTest runs this
// program once for each row of a table, each with a settings file of its own holding the
// choice, under a locale of its own, and says in FAUVELIN_EXPECTED_LANGUAGE and
// FAUVELIN_EXPECTED_DECIMAL_POINT what the program should speak and write.

#include "fvl_main.h"
#include "mnemonics.h"
#include "recording_dialogs.h"
#include "translations.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace {

TEST(ChosenLanguage, TheNextStartSpeaksTheChosenLanguageAndWritesItsNumbers) {
    const QString expected = qEnvironmentVariable("FAUVELIN_EXPECTED_LANGUAGE");
    EXPECT_EQ(installChosenTranslations(), expected == "en" ? QString() : expected);
    RecordingDialogs dialogs;
    const TfFvl main(dialogs);
    const QString title = main.windowTitle();
    if (expected == "en") {
        EXPECT_EQ(title, "Biology simulation: Predator–prey model");
    } else if (expected == "de") {
        EXPECT_EQ(title, "Biologiesimulation: Räuber-Beute-Modell");
    } else {
        EXPECT_NE(title, "Biology simulation: Predator–prey model");
    }
    const QString point = qEnvironmentVariable("FAUVELIN_EXPECTED_DECIMAL_POINT");
    EXPECT_EQ(main.edPreyGrowthRate->text(), "0" + point + "55");
    // The menu shows the choice the program started with.
    QStringList checked;
    for (const QAction* item : main.mSettings->actions())
        if (item->menu() != nullptr)
            for (const QAction* language : shownItems(item->menu()))
                if (language->isChecked() && !language->data().isNull())
                    checked << language->data().toString();
    EXPECT_EQ(checked, QStringList(qEnvironmentVariable("FAUVELIN_CHOSEN")));
}

} // namespace
