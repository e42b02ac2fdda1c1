// SPDX-License-Identifier: GPL-3.0-or-later
// The file names the graph window's save dialogs propose for the run of the panel.

#include "windows_fixture.h"

#include <QDir>

namespace {

using ProposedFileNames = WindowsTest;

// The name is made of the species' names as the panel holds them (an empty one is the
// species' default name, an absent species has none) and the view; every run of blanks and of
// the characters that file systems refuse becomes one hyphen, so that the name never leaves
// the folder proposed. Letters of any script stay as they are.
TEST_F(ProposedFileNames, ComeFromTheSpeciesNamesMadeSafe) {
    struct Case {
        const char* what;
        QString prey, predator;
        const char* predators; // the initial predators
        QString png, csv;
    };
    const QString longName(200, u'x');
    const Case cases[] = {
        {"the sample", "hare", "lynx", "5", "hare-lynx-time-plot.png", "hare-lynx.csv"},
        {"slashes", "snow/hare", "lynx\\cat", "5", "snow-hare-lynx-cat-time-plot.png",
         "snow-hare-lynx-cat.csv"},
        {"a path out of the folder", "../../etc", "lynx", "5", "..-..-etc-lynx-time-plot.png",
         "..-..-etc-lynx.csv"},
        {"dots in a name", "Lepus europaeus L.", "lynx", "5",
         "Lepus-europaeus-L.-lynx-time-plot.png", "Lepus-europaeus-L.-lynx.csv"},
        {"empty names", "", "", "5", "prey-predator-time-plot.png", "prey-predator.csv"},
        {"control characters", "snow\thare", "lynx\r\ncat", "5", "snow-hare-lynx-cat-time-plot.png",
         "snow-hare-lynx-cat.csv"},
        {"reserved characters", "a:b*c?d", "x\"<y>|z", "5", "a-b-c-d-x-y-z-time-plot.png",
         "a-b-c-d-x-y-z.csv"},
        {"a very long name", longName, "lynx", "5", longName + "-lynx-time-plot.png",
         longName + "-lynx.csv"},
        {"other scripts", QString::fromUtf8("Schneehase ä"), QString::fromUtf8("野兔"), "5",
         QString::fromUtf8("Schneehase-ä-野兔-time-plot.png"),
         QString::fromUtf8("Schneehase-ä-野兔.csv")},
        {"no predators", "hare", "lynx", "0", "hare-time-plot.png", "hare.csv"},
    };
    // The name the save dialog of the command proposes, without its folder.
    const auto proposed = [&](QAction* command) {
        dialogs.shown.clear();
        dialogs.answers.push_back(std::nullopt);
        command->trigger();
        EXPECT_EQ(dialogs.shown.size(), 1u);
        const QString path =
            dialogs.shown.empty() ? QString() : dialogs.shown.back().text.section(u'|', 0, -3);
        const QString folder = QDir::homePath() + u'/';
        EXPECT_TRUE(path.startsWith(folder)) << path.toStdString();
        return path.mid(folder.size());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose(main->mFileSample);
        main->edPreyName->setText(c.prey);
        main->edPredatorName->setText(c.predator);
        main->edPredator->setText(c.predators);
        main->btGraph->click();
        ASSERT_TRUE(graph->run() != nullptr);
        EXPECT_EQ(proposed(graph->acSavePng), c.png);
        EXPECT_EQ(proposed(graph->acExportCsv), c.csv);
    }
}

} // namespace
