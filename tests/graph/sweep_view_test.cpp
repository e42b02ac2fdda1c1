// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window's sweep view: its text alternative and the window's running of a sweep.

#include "process_threads.h"
#include "sweep_panel.h"
#include "sweep_plot.h"
#include "windows_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Points at the values given, each cycling (with a period) or settling.
SweepPlot pointsOf(std::initializer_list<std::pair<double, bool>> values) {
    // The parameter is fixed to the carrying capacity, which is why the sentences expected of
    // these made-up sweeps speak of K.
    SweepPlot sweep{{}, core::SweptParameter::CarryingCapacity, {}};
    for (const auto& [value, cycling] : values) {
        core::SweepPoint point;
        point.value = value;
        // A point counts as cycling once its period is set, and one left without a period counts
        // as settling: {2, true} becomes value 2 with period 12, {3, false} becomes value 3 with
        // none.
        if (cycling)
            point.period = 12;
        sweep.points.push_back(point);
    }
    return sweep;
}

// One real sweep checks the whole text, then hand-made points cover the patterns that sweep does
// not have. The threshold follows from the numbers below: the predators balance at N = c / (d - c
// b h) = 0.5 / 0.015 = 33.3, and cycles begin at K = 2 N + 1 / (b h) = 66.7 + 100.
TEST(SweepDescription, SaysWhereTheNumberOfLinesChanges) {
    // The paradox of enrichment: the threshold near K = 166.7 lies between 160 and 170.
    core::Parameters p{.formulation = {.growth = core::PreyGrowth::Logistic,
                                       .predation = core::Predation::Saturating},
                       .N0 = 35,
                       .P0 = 5,
                       .a = 1,
                       .b = 0.02,
                       .c = 0.5,
                       .d = 0.02,
                       .h = 0.5,
                       .years = 200};
    // Sixteen values from 100 to 250 lie 150 / 15 = 10 apart, so 160 and 170 are neighbours on
    // either side of the threshold. At 240 steps a year the run covers all 200 years, and the
    // first 100 are left out as transient.
    const core::SweepRequest request{.base = p,
                                     .parameter = core::SweptParameter::CarryingCapacity,
                                     .from = 100,
                                     .to = 250,
                                     .values = 16,
                                     .Steps = 200 * 240,
                                     .transient = 100};
    const SweepPlot enrichment{{}, request.parameter, core::runSweep(request, 4)};
    // The text gives the last value before the change and the first one after it, never an
    // estimate of the threshold in between.
    EXPECT_EQ(sweepDescription(enrichment).toStdString(),
              "The lowest and highest prey and predators after the transient against K from "
              "100 to 250, with the equilibrium. The prey and predators settle up to K = 160 "
              "and cycle from K = 170.");

    // A change is told in either direction, each further change adds a sentence of its own, and
    // without a change the whole range is named.
    const struct {
        SweepPlot sweep;
        const char* said;
    } cases[] = {
        {pointsOf({{1, true}, {2, true}, {3, false}}),
         "The prey and predators cycle up to K = 2 and settle from K = 3."},
        {pointsOf({{1, false}, {2, true}, {3, false}}),
         "The prey and predators settle up to K = 1 and cycle from K = 2. The prey and "
         "predators cycle up to K = 2 and settle from K = 3."},
        {pointsOf({{1, false}, {2, false}}), "The prey and predators settle over the whole range."},
        {pointsOf({{1, true}, {2, true}}), "The prey and predators cycle over the whole range."},
    };
    // Only the end is compared, because the text opens with the sentence on axes and range that
    // the real sweep has already checked.
    for (const auto& [sweep, said] : cases)
        EXPECT_TRUE(sweepDescription(sweep).endsWith(QString::fromUtf8(said)))
            << sweepDescription(sweep).toStdString();
}

using SweepView = WindowsTest;

// The sweep runs on after the click on Run, so the test has to wait for it before it looks at the
// scene, the view and the exports.
TEST_F(SweepView, ChoosingItOpensThePanelAndRunShowsTheSweep) {
    main->btGraph->click();
    ASSERT_TRUE(graph->isVisible());
    // Kept from before the sweep, to show at the end that going back to the time plot brings the
    // same description back.
    const QString runDescription = graph->imGraph->accessibleDescription();
    graph->rbSweep->click();
    SweepPanel* panel = graph->sweepPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    // The sample's a = 0.55, the range proposed around it; half its 20 years left out.
    EXPECT_EQ(panel->cbParameter->currentText(), "a");
    // The proposed range goes from half the current value to twice it: 0.55 / 2 = 0.275 and 0.55 *
    // 2 = 1.1.
    EXPECT_EQ(panel->edFrom->text(), "0.275");
    EXPECT_EQ(panel->edTo->text(), "1.1");
    EXPECT_EQ(panel->edTransient->text(), "10");
    EXPECT_EQ(graph->shownView(), PlotView::Time); // until there is a sweep

    panel->seValues->setValue(5);
    panel->btRun->click();
    EXPECT_TRUE(graph->sweepRunning());
    // Waiting this way keeps the event loop turning, so the window can take in the result; a plain
    // sleep would hold it up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !graph->sweepRunning(); }, 20000));
    ASSERT_TRUE(graph->scene().sweep.has_value());
    EXPECT_EQ(graph->scene().sweep->points.size(), 5u);
    EXPECT_EQ(graph->shownView(), PlotView::Sweep);
    EXPECT_TRUE(graph->rbSweep->isChecked());
    EXPECT_TRUE(graph->imGraph->accessibleDescription().contains("against a from 0.275 to 1.1"));
    // The CSV export follows the view shown: the sweep's columns here, the run's own starting with
    // t once the time plot is chosen.
    EXPECT_TRUE(graph->runCsvBytes().startsWith("value,prey_low,prey_high"));
    EXPECT_EQ(graph->proposedFileName("csv"), "hare-lynx-sweep-a.csv");

    graph->rbTimePlot->click();
    EXPECT_EQ(graph->shownView(), PlotView::Time);
    EXPECT_EQ(graph->imGraph->accessibleDescription(), runDescription);
    EXPECT_TRUE(graph->runCsvBytes().startsWith("t,"));
    // The finished sweep is kept while another view shows, so choosing it again needs no second
    // run.
    graph->rbSweep->click();
    EXPECT_EQ(graph->shownView(), PlotView::Sweep);
}

// With 1001 values the sweep is meant to be still under way when Cancel is clicked.
TEST_F(SweepView, CancelStopsTheSweepAndLeavesTheViewAsItWas) {
    main->btGraph->click();
    graph->rbSweep->click();
    graph->sweepPanel()->seValues->setValue(1001);
    // The other view of the run, drawn ahead, is done.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !graph->drawingOffThread(); }, 10000));
    // Counted only after the drawing has ended: a drawing thread included here could finish during
    // the sweep and upset the comparison after Cancel.
    const std::ptrdiff_t threads = threadsOfThisProcess();
    graph->sweepPanel()->btRun->click();
    ASSERT_TRUE(graph->sweepRunning());
    ASSERT_NE(graph->sweepProgress(), nullptr);
    EXPECT_TRUE(graph->sweepProgress()->isVisible());
    const auto buttons = graph->sweepProgress()->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), "Cancel");
    buttons.front()->click();
    // No events are processed between the click and these checks, so the cancelling has to be
    // complete when the click returns.
    EXPECT_FALSE(graph->sweepRunning());
    EXPECT_EQ(graph->sweepProgress(), nullptr);
    EXPECT_EQ(threadsOfThisProcess(), threads) << "Cancel leaves nothing running";
    // Nothing arrives later either.
    QTest::qWait(200);
    EXPECT_FALSE(graph->scene().sweep.has_value());
    EXPECT_EQ(graph->shownView(), PlotView::Time);
}

} // namespace
