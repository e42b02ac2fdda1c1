// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window's seeds view: its place in the bottom row, Run N seeds from the seed of the
// stochastic run shown, and Cancel.

#include "process_threads.h"
#include "seeds_panel.h"
#include "windows_fixture.h"

#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int kRunTimeoutMs = 60000;

class SeedsView : public WindowsTest {
protected:
    // Graph with the stochastic setting on and the seed given, until the run is drawn.
    [[nodiscard]] bool graphStochastic(quint64 seed) {
        choose(main->mSettingsStochastic);
        dialogs.answers.push_back(QString::number(seed));
        choose(main->mSettingsSeed);
        dialogs.shown.clear();
        main->btGraph->click();
        return QTest::qWaitFor([this] { return graph->scene().stochastic != nullptr; },
                               kRunTimeoutMs);
    }
};

TEST_F(SeedsView, RunNSeedsFromTheSeedOfTheStochasticRunShown) {
    main->btGraph->click();
    EXPECT_TRUE(graph->rbSweep->isVisibleTo(graph.get()));
    EXPECT_FALSE(graph->rbSeeds->isVisibleTo(graph.get())) << "an Euler run has no seeds";

    ASSERT_TRUE(graphStochastic(7));
    // The seeds take the sweep's place, which fits either caption.
    EXPECT_FALSE(graph->rbSweep->isVisibleTo(graph.get()));
    EXPECT_TRUE(graph->rbSeeds->isVisibleTo(graph.get()));
    EXPECT_EQ(graph->rbSeeds->geometry(), graph->rbSweep->geometry());
    EXPECT_GE(graph->rbSeeds->width(), graph->rbSeeds->sizeHint().width());
    graph->rbSeeds->click();
    SeedsPanel* panel = graph->seedsPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->stFirstSeed->text(), "7");
    EXPECT_EQ(panel->btRun->text(), "&Run 1000 seeds");
    panel->seRuns->setValue(20);
    EXPECT_EQ(panel->btRun->text(), "&Run 20 seeds");
    panel->btRun->click();
    EXPECT_TRUE(graph->seedsRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !graph->seedsRunning(); }, kRunTimeoutMs));

    ASSERT_TRUE(graph->scene().seeds.has_value());
    EXPECT_EQ(graph->scene().seeds->firstSeed, 7u);
    EXPECT_EQ(graph->scene().seeds->result.seeds, 20);
    EXPECT_EQ(graph->shownView(), PlotView::Seeds);
    EXPECT_TRUE(graph->rbSeeds->isChecked());
    EXPECT_TRUE(graph->imGraph->accessibleDescription().startsWith(
        "20 stochastic runs from seed 7 over 20 years"));
    EXPECT_TRUE(graph->runCsvBytes().startsWith("t,runs,prey_extinct,predator_extinct"));
    EXPECT_EQ(graph->proposedFileName("png"), "hare-lynx-seeds.png");

    // The time plot shows the stochastic run again, and the seeds come back with their choice.
    graph->rbTimePlot->click();
    EXPECT_EQ(graph->shownView(), PlotView::Time);
    EXPECT_TRUE(graph->runCsvBytes().startsWith("t,prey,predator"));
    graph->rbSeeds->click();
    EXPECT_EQ(graph->shownView(), PlotView::Seeds);

    // An Euler run of the same numbers gives the sweep its place back, in the time view.
    choose(main->mSettingsStochastic);
    main->btGraph->click();
    EXPECT_EQ(graph->shownView(), PlotView::Time);
    EXPECT_TRUE(graph->rbSweep->isVisibleTo(graph.get()));
    EXPECT_FALSE(graph->rbSeeds->isVisibleTo(graph.get()));
    // Other numbers drop the seeds: they would not belong to the run drawn under them.
    main->edPredator->setText("2");
    ASSERT_TRUE(graphStochastic(7));
    EXPECT_FALSE(graph->scene().seeds.has_value());
}

// A thousand and more seeds with a lone lynx take seconds: Cancel stops every run at once.
TEST_F(SeedsView, CancelLeavesNothingRunning) {
    main->edPredator->setText("1");
    ASSERT_TRUE(graphStochastic(1));
    graph->rbSeeds->click();
    graph->seedsPanel()->seRuns->setValue(10000);
    // The other view of the run, drawn ahead, is done.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !graph->drawingOffThread(); }, 10000));
    const std::ptrdiff_t before = threadsOfThisProcess();
    graph->seedsPanel()->btRun->click();
    ASSERT_TRUE(graph->seedsRunning());
    ASSERT_NE(graph->seedsProgress(), nullptr);
    EXPECT_TRUE(graph->seedsProgress()->isVisible());
    QTest::qWait(100);
    EXPECT_GT(threadsOfThisProcess(), before) << "the runs go on threads of their own";
    const auto buttons = graph->seedsProgress()->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), "Cancel");
    buttons.front()->click();
    EXPECT_FALSE(graph->seedsRunning());
    EXPECT_EQ(graph->seedsProgress(), nullptr);
    EXPECT_EQ(threadsOfThisProcess(), before);
    // Nothing arrives later either.
    QTest::qWait(200);
    EXPECT_FALSE(graph->scene().seeds.has_value());
    EXPECT_EQ(graph->shownView(), PlotView::Time);
}

} // namespace
