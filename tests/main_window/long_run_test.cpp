// SPDX-License-Identifier: GPL-3.0-or-later
// Runs of centuries, computed off the window's thread: the click returns at once, the busy
// cursor shows until the run is in, a second click never starts it again, and the run is the
// very one a click that computed it inside would have made.

#include "panel_run.h"
#include "windows_fixture.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

class LongRuns : public WindowsTest {
protected:
    static bool busy() {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor != nullptr && cursor->shape() == Qt::WaitCursor;
    }
    [[nodiscard]] bool runsIn() {
        return QTest::qWaitFor([&] { return !state.runsComputing(); }, 20000);
    }
};

// Graph twice during one computation: one run for both, drawn when it is in.
TEST_F(LongRuns, GraphComputesOnceOffTheThreadAndDrawsTheSameRun) {
    main->edEndTime->setText("2000");
    main->btGraph->click();
    ASSERT_TRUE(state.runsComputing()) << "computed inside the click";
    EXPECT_TRUE(busy());
    main->btGraph->click();
    EXPECT_EQ(state.runsInFlight(), 1u);
    ASSERT_TRUE(runsIn());
    EXPECT_FALSE(busy());
    const PanelRun expected = panelRun(*main);
    ASSERT_TRUE(graph->run() != nullptr);
    EXPECT_EQ(graph->run()->Steps, 2000 * 240);
    EXPECT_EQ(graph->run()->Preys, expected.Preys);
    EXPECT_EQ(graph->run()->Predators, expected.Predators);
    EXPECT_EQ(state.Times(), expected.Times);
    EXPECT_TRUE(dialogs.shown.empty());
}

// Start waits with Start greyed, Graph of the same inputs waits for the same run, and the run
// plays once it is in; File > New while Start waits drops the run it waits for.
TEST_F(LongRuns, StartWaitsGreyedForItsRunAndNewDropsIt) {
    main->edEndTime->setText("2000");
    main->btStart->click();
    ASSERT_TRUE(state.runsComputing());
    EXPECT_FALSE(main->btStart->isEnabled()) << "a second Start";
    EXPECT_FALSE(main->tiLV.isActive());
    main->btGraph->click();
    EXPECT_EQ(state.runsInFlight(), 1u);
    ASSERT_TRUE(runsIn());
    EXPECT_EQ(runState(), "Running");
    const PanelRun expected = panelRun(*main);
    EXPECT_EQ(state.Preys(), expected.Preys);
    EXPECT_EQ(state.Run().preys.size(), 2001u);
    ASSERT_TRUE(graph->run() != nullptr);
    EXPECT_EQ(graph->run()->Predators, expected.Predators);

    choose(main->mFileNew);
    main->edEndTime->setText("1999");
    main->btStart->click();
    ASSERT_TRUE(state.runsComputing());
    choose(main->mFileNew);
    EXPECT_TRUE(main->btStart->isEnabled());
    ASSERT_TRUE(runsIn());
    EXPECT_EQ(runState(), "Ready");
}

// A run of centuries that overflows goes to the error report when it comes in; Start is
// Ready again and Graph draws nothing new.
TEST_F(LongRuns, AFailedRunGoesToTheErrorReport) {
    for (QPushButton* button : {main->btStart, main->btGraph}) {
        SCOPED_TRACE(button->objectName().toStdString());
        choose(main->mFileSample);
        main->edPrey->setText("1e307");
        main->edPredator->setText("0");
        main->edPreyGrowthRate->setText("1");
        main->edEndTime->setText("300");
        button->click();
        ASSERT_TRUE(runsIn());
        ASSERT_FALSE(dialogs.shown.empty());
        EXPECT_EQ(dialogs.shown.back().text, "Floating point overflow");
        dialogs.shown.clear();
        EXPECT_EQ(runState(), "Ready");
        EXPECT_TRUE(graph->run() == nullptr);
        EXPECT_FALSE(state.Preys().empty()) << "the part computed stays, as ever";
    }
}

} // namespace
