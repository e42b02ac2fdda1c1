// SPDX-License-Identifier: GPL-3.0-or-later
// The graph and help windows made after the main window's first paint, or when a command
// reaches one first: each is made once, and gets what it would have got made at once.

#include "after_first_paint.h"
#include "mnemonics.h"
#include "windows_fixture.h"
#include "zoom.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>

namespace {

// The main window of the fixture with its windows made at once, and a second one whose
// windows are made on demand, counted.
class OnDemand : public WindowsTest {
protected:
    std::unique_ptr<TfFvl> later = std::make_unique<TfFvl>(dialogs);
    TfFvlG* laterGraph = nullptr;
    TfFvlH* laterHelp = nullptr;
    int graphsMade = 0;
    int helpsMade = 0;

    OnDemand() {
        later->attachWindows(
            [this] {
                ++graphsMade;
                auto made = std::make_unique<TfFvlG>();
                laterGraph = made.get();
                return made;
            },
            [this] {
                ++helpsMade;
                auto made = std::make_unique<TfFvlH>(HelpFiles({helpFolder.path()}));
                laterHelp = made.get();
                return made;
            });
    }
};

// A window's keys and the commands it holds, as texts.
QStringList commands(const QWidget* window) {
    QStringList texts;
    for (const QAction* action : window->actions())
        texts << action->text() + u' ' + action->shortcut().toString() +
                     (action->isEnabled() ? QString() : QStringLiteral(" (greyed)"));
    return texts;
}

QStringList menuItems(QMenuBar* bar) {
    QStringList texts;
    for (QAction* menu : bar->actions())
        for (const QAction* item : shownItems(menu->menu()))
            texts << withoutMnemonic(menu->text()) + u'/' + item->text() +
                         (item->isEnabled() ? QString() : QStringLiteral(" (greyed)"));
    return texts;
}

TEST_F(OnDemand, WindowsMadeLaterGetTheKeysCommandsAndMenuItemsOfWindowsMadeAtOnce) {
    EXPECT_EQ(graphsMade + helpsMade, 0);
    later->makeWindows();
    later->makeWindows();
    EXPECT_EQ(graphsMade, 1);
    EXPECT_EQ(helpsMade, 1);
    ASSERT_NE(laterGraph, nullptr);
    ASSERT_NE(laterHelp, nullptr);
    EXPECT_EQ(commands(laterGraph), commands(graph.get()));
    EXPECT_EQ(commands(laterHelp), commands(help.get()));
    // The File menu with the graph window's observation commands, the zoom as far as every
    // window allows.
    EXPECT_EQ(menuItems(later->menuBar()), menuItems(main->menuBar()));
    EXPECT_EQ(laterGraph->geometry(), graph->geometry());
    EXPECT_EQ(laterHelp->geometry(), help->geometry());
}

TEST_F(OnDemand, TheCommandThatReachesAWindowFirstMakesIt) {
    // Opening the File menu, which holds the graph window's commands.
    emit later->mFile->aboutToShow();
    EXPECT_EQ(graphsMade, 1);
    later->btGraph->click();
    EXPECT_EQ(graphsMade, 1);
    EXPECT_TRUE(laterGraph->isVisible());
    EXPECT_EQ(helpsMade, 0);

    QFile text(helpFolder.filePath("help1.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Biology\n");
    text.close();
    later->mHelpLV->trigger();
    EXPECT_EQ(helpsMade, 1);
    ASSERT_NE(laterHelp, nullptr);
    EXPECT_TRUE(laterHelp->isVisible());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(OnDemand, ALessonWithObservationsAndAZoomMakeTheWindowsTheyReach) {
    const QString path = helpFolder.filePath("observed.fvl");
    QFile lesson(path);
    ASSERT_TRUE(lesson.open(QIODevice::WriteOnly));
    lesson.write("Fauvelin lesson 1.0\ntitle = Observed\nprey-name = hare\nprey = 30\n"
                 "prey-growth = 0.55\ncapacity =\npredator-name = lynx\npredator = 4\n"
                 "predator-death = 0.84\npredation = 0.026\npredator-growth = 0.028\n"
                 "years = 20\nlogistic = off\nalternate = off\ninterval-ms = 1000\n"
                 "observed = 0, 30, 4\nobserved = 1, 47.2, 6.1\n");
    lesson.close();
    later->openLesson(path);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(graphsMade, 1);
    ASSERT_NE(laterGraph, nullptr);
    EXPECT_TRUE(laterGraph->acClearObservations->isEnabled()) << "the observations went astray";
    EXPECT_EQ(helpsMade, 0);

    // A zoom scales every window: the help window is made first, at the zoom of the others.
    const QSize graphSize = laterGraph->size();
    later->zoom()->setZoom(later->zoom()->zoom());
    EXPECT_EQ(helpsMade, 1);
    EXPECT_EQ(laterGraph->size(), graphSize);
}

// The work after the first paint runs once, after that paint and not before.
TEST(AfterFirstPaint, RunsOnceAfterTheWindowsFirstPaint) {
    QWidget window;
    window.resize(200, 100);
    int paints = 0;
    std::vector<int> paintsSeen;
    struct PaintCount : QObject {
        int& paints;
        explicit PaintCount(int& count) : paints(count) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } count(paints);
    window.installEventFilter(&count);
    afterFirstPaint(&window, [&] { paintsSeen.push_back(paints); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(paintsSeen.empty());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !paintsSeen.empty(); }));
    window.repaint();
    window.update();
    QTest::qWait(50);
    EXPECT_EQ(paintsSeen, std::vector<int>{1});
}

} // namespace
