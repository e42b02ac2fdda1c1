// SPDX-License-Identifier: GPL-3.0-or-later
// Exploring by hand: the Explore panel's numbers and live redraw, Apply and Reset, the
// direction field, the runs started by clicks in the phase plane and the pointer's readout.

#include "captions.h"
#include "clicked_orbits.h"
#include "core/rates.h"
#include "direction_field.h"
#include "explore_numbers.h"
#include "explore_panel.h"
#include "phase_plot.h"
#include "run_ahead.h"
#include "sample_parameters.h"
#include "windows_fixture.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Explore = WindowsTest;

const ExplorePanel::Row& rowOf(const ExplorePanel& panel, ExploreNumber number) {
    for (const ExplorePanel::Row& row : panel.rows())
        if (row.number == number)
            return row;
    throw std::logic_error("no such row");
}

TEST(ExploreNumbers, FollowTheFormulationAndTheirScales) {
    using enum ExploreNumber;
    const struct {
        ParameterSet set;
        std::vector<ExploreNumber> numbers;
    } formulations[] = {
        {kSampleSet, {a, b, c, d, N0, P0, Years}},
        {withHarvesting(withSaturatingPredation(
                            withLogisticGrowth(withAlternateFormulae(kSampleSet), 200), 0.1),
                        0.1, 0.05),
         {a, b, c, e, K, h, qN, qP, N0, P0, Years}},
    };
    for (const auto& f : formulations)
        EXPECT_EQ(exploreNumbers(f.set), f.numbers);

    // A rate is logarithmic around its value: the middle of the slider is the value, a
    // tenth and ten times at its ends; a position gives back a value that keeps it.
    const ExploreRange rate = proposedRange(c, 0.84);
    EXPECT_TRUE(rate.logarithmic);
    EXPECT_EQ(valueAtPosition(rate, kSliderSteps / 2), 0.84);
    EXPECT_EQ(valueAtPosition(rate, 0), 0.084);
    EXPECT_EQ(valueAtPosition(rate, kSliderSteps), 8.4);
    EXPECT_DOUBLE_EQ(valueAtPosition(rate, 750), 2.66); // 0.84 · 10^0.5 to three digits
    for (const int position : {1, 123, 500, 999})
        EXPECT_EQ(positionOfValue(rate, valueAtPosition(rate, position)), position);
    // Populations and the period are linear; the period in whole years from 5.
    EXPECT_EQ(valueAtPosition(proposedRange(N0, 35), kSliderSteps / 4), 35);
    const ExploreRange period = proposedRange(Years, 20);
    EXPECT_EQ(valueAtPosition(period, 1), 5);
    EXPECT_EQ(valueAtPosition(period, kSliderSteps), 100);
    // A value typed beyond the range widens it.
    for (const double beyond : {0.001, 100.0}) {
        const ExploreRange wider = widenedRange(rate, beyond);
        EXPECT_LE(wider.low, beyond);
        EXPECT_GE(wider.high, beyond);
    }
}

TEST_F(Explore, ASliderRedrawsTheViewWithTheLatestValueOnly) {
    main->btGraph->click();
    ExplorePanel& panel = *graph->explorePanel();
    std::vector<double> drawn;
    const auto redraw = panel.onChange;
    panel.onChange = [&](const ParameterSet& p) {
        drawn.push_back(p.PredatorDeathRate);
        redraw(p);
    };
    const ExplorePanel::Row& c = rowOf(panel, ExploreNumber::c);
    EXPECT_EQ(c.slider->accessibleName(), "Predator death rate (c)");
    // Three steps before the event loop turns: one redraw, of the last.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(c.slider, Qt::Key_PageUp);
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !drawn.empty(); }));
    QCoreApplication::processEvents();
    const double latest = valueAtPosition(c.range, kSliderSteps / 2 + 3 * c.slider->pageStep());
    ASSERT_EQ(drawn, std::vector<double>{latest});
    EXPECT_EQ(c.spin->value(), latest);
    EXPECT_EQ(graph->run()->parameters.PredatorDeathRate, latest);
    EXPECT_EQ(graph->stLV->text(), parameterLine(graph->run()->parameters));
    EXPECT_NE(graph->stLV->text(), parameterLine(kSampleSet));
    EXPECT_EQ(graph->run()->Preys.size(), 4801u);

    // Apply writes the numbers into the main window's edits, Reset goes back to them.
    panel.btApply->click();
    EXPECT_EQ(main->edPredatorDeathRate->text(), QString::number(latest));
    EXPECT_EQ(main->edPreyGrowthRate->text(), "0.55");
    EXPECT_EQ(main->edEndTime->text(), "20");
    QTest::keyClick(rowOf(panel, ExploreNumber::Years).spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(rowOf(panel, ExploreNumber::Years).spin, "250");
    QTest::keyClick(rowOf(panel, ExploreNumber::Years).spin, Qt::Key_Enter);
    EXPECT_TRUE(QTest::qWaitFor([&] { return graph->run()->parameters.Years == 250; }));
    EXPECT_EQ(graph->run()->Steps, 250 * 240);
    panel.btReset->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return graph->run()->parameters.Years == 20; }));
    EXPECT_EQ(graph->run()->parameters, kSampleSet);
}

// A Graph of other numbers of the same model keeps the rows' widgets and sets them as rows
// built for those numbers; another model's numbers get rows of their own.
TEST_F(Explore, AnotherGraphSetsTheRowsAsBuiltForItsNumbers) {
    main->btGraph->click();
    const ExplorePanel& panel = *graph->explorePanel();
    const QSlider* slider = rowOf(panel, ExploreNumber::N0).slider;
    const auto sameRows = [&](const ParameterSet& p) {
        ExplorePanel built(nullptr);
        built.setRun(p);
        ASSERT_EQ(panel.rows().size(), built.rows().size());
        for (std::size_t k = 0; k < built.rows().size(); ++k) {
            const ExplorePanel::Row& a = panel.rows()[k];
            const ExplorePanel::Row& b = built.rows()[k];
            EXPECT_EQ(a.number, b.number);
            EXPECT_EQ(a.spin->value(), b.spin->value()) << k;
            EXPECT_EQ(a.spin->decimals(), b.spin->decimals()) << k;
            EXPECT_EQ(a.slider->value(), b.slider->value()) << k;
            EXPECT_EQ(a.lastPosition, b.lastPosition) << k;
            EXPECT_EQ(a.range.low, b.range.low) << k;
            EXPECT_EQ(a.range.high, b.range.high) << k;
            EXPECT_EQ(a.slider->toolTip(), b.slider->toolTip()) << k;
            EXPECT_EQ(a.slider->accessibleDescription(), b.slider->accessibleDescription()) << k;
        }
    };
    main->edPrey->setText("80");
    main->edPredatorDeathRate->setText("1.3");
    main->edEndTime->setText("75");
    main->btGraph->click();
    EXPECT_EQ(rowOf(panel, ExploreNumber::N0).slider, slider);
    sameRows(graph->run()->parameters);
    choose(main->mSettingsLogistic);
    main->edPreyCarryingCapacity->setText("200");
    main->btGraph->click();
    ASSERT_TRUE(graph->run()->parameters.LogisticGrowth);
    sameRows(graph->run()->parameters);
    EXPECT_NO_THROW(rowOf(panel, ExploreNumber::K));
}

TEST(RunAhead, GivesTheVeryRunOfItsNumbersAndNoneItWasNotAskedFor) {
    RunAhead ahead(2);
    ParameterSet longer = kSampleSet;
    longer.Years = 100;
    ParameterSet faster = kSampleSet;
    faster.PredatorDeathRate = 1.2;
    ParameterSet slower = kSampleSet;
    slower.PredatorDeathRate = 0.5;
    ahead.guess({slower, longer, faster});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ahead.made(slower) && ahead.made(longer) && ahead.made(faster); }));
    for (const ParameterSet& p : {faster, longer}) {
        const std::optional<PlotRun> run = ahead.take(p);
        ASSERT_TRUE(run);
        PlotRun made{p, p.Years * 240, {}, {}, {}};
        RunModel(p, made.Steps, made.Times, made.Preys, made.Predators);
        EXPECT_EQ(run->Steps, made.Steps);
        EXPECT_EQ(run->Preys, made.Preys);
        EXPECT_EQ(run->Predators, made.Predators);
        EXPECT_EQ(run->parameters, p);
        EXPECT_FALSE(ahead.take(p)); // taken once
    }
    EXPECT_FALSE(ahead.take(kSampleSet));
    // A run that fails is left to the caller, which reports its error.
    ParameterSet overflowing = kSampleSet;
    overflowing.PreyGrowthRate = 1e300;
    ahead.guess({overflowing});
    EXPECT_TRUE(QTest::qWaitFor([&] { return ahead.made(overflowing); }));
    EXPECT_FALSE(ahead.take(overflowing));
}

TEST(Rates, AreTheEquationsOfTheRun) {
    const core::Parameters p = modelParameters(kSampleSet);
    // (a − b·P)·N and (d·N − c)·P; nothing moves at the equilibrium (c/d, a/b).
    const auto [dN, dP] = core::rates(p, 40, 10);
    EXPECT_DOUBLE_EQ(dN, (0.55 - 0.026 * 10) * 40);
    EXPECT_DOUBLE_EQ(dP, (0.028 * 40 - 0.84) * 10);
    const auto [eN, eP] = core::rates(p, 0.84 / 0.028, 0.55 / 0.026);
    EXPECT_NEAR(eN, 0, 1e-12);
    EXPECT_NEAR(eP, 0, 1e-12);
}

TEST_F(Explore, ThePhasePlaneStartsRunsWhereClickedAndShowsThePoint) {
    main->btGraph->click();
    graph->rbPhasePlane->click();
    const PlotGeometry g = graph->plotGeometry();
    const PhaseScale scale = phasePlaneScale(*graph->run(), graph->keptRuns(), nullptr);
    // The pointer reads the values a pixel stands for.
    const QPoint at = phasePoint(g, scale, 50, 20);
    const auto values = phaseValuesAt(g, scale, at);
    ASSERT_TRUE(values);
    EXPECT_NEAR(values->x(), 50, scale.N / (g.XRight - g.XLeft));
    EXPECT_NEAR(values->y(), 20, scale.P / (g.YBottom - g.YTop));
    EXPECT_FALSE(phaseValuesAt(g, scale, QPointF(g.XLeft - 5, 300)));

    const QImage before = graph->plotBitmap();
    const double s = graph->plotScale();
    const auto click = [&](double N, double P) {
        const QPoint pixel = phasePoint(g, scale, N, P);
        QTest::mouseClick(graph->imGraph, Qt::LeftButton, {},
                          QPoint(static_cast<int>(std::lround(pixel.x() * s)),
                                 static_cast<int>(std::lround(pixel.y() * s))));
    };
    click(50, 20);
    ASSERT_EQ(graph->scene().clicked.size(), 1u);
    const PlotRun& orbit = graph->scene().clicked.front();
    EXPECT_NEAR(orbit.Preys[0], 50, 2 * scale.N / (g.XRight - g.XLeft) / s);
    EXPECT_EQ(orbit.parameters.PredatorDeathRate, 0.84);
    EXPECT_NE(graph->plotBitmap(), before);
    for (const double N : {20.0, 30.0, 40.0, 60.0})
        click(N, 10);
    EXPECT_EQ(graph->scene().clicked.size(), kClickedOrbits);
    EXPECT_NEAR(graph->scene().clicked.back().Preys[0], 60, 1);

    // Use as start puts the point into the initial populations, and the panel's edits.
    graph->explorePanel()->btUseAsStart->click();
    EXPECT_NEAR(main->edPrey->text().toDouble(), 60, 1);
    EXPECT_NEAR(main->edPredator->text().toDouble(), 10, 0.5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return graph->run()->parameters.Prey0 != 35; }));

    // The keyboard: the cross moves with the arrows, Enter starts a run from it.
    graph->clearClickedRuns();
    EXPECT_TRUE(graph->scene().clicked.empty());
    graph->imGraph->setFocus();
    QTest::keyClick(graph->imGraph, Qt::Key_Right);
    QTest::keyClick(graph->imGraph, Qt::Key_Enter);
    ASSERT_EQ(graph->scene().clicked.size(), 1u);

    // The direction field draws faint grey arrows under the orbits, and goes again.
    const QImage plain = graph->plotBitmap();
    graph->explorePanel()->cbDirectionField->click();
    const QImage field = graph->plotBitmap();
    int grey = 0;
    for (int y = g.YTop; y < g.YBottom; ++y)
        for (int x = g.XLeft + 1; x < g.XRight; ++x) {
            const QRgb p = field.pixel(x, y);
            if (p != plain.pixel(x, y) && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) &&
                qRed(p) >= 125 && qRed(p) <= 215)
                ++grey;
        }
    EXPECT_GT(grey, kFieldColumns * kFieldRows * 5);
    graph->explorePanel()->cbDirectionField->click();
    EXPECT_EQ(graph->plotBitmap(), plain);
}

TEST_F(Explore, TheTimePlotReadsTheTimeAndBothPopulations) {
    main->btGraph->click();
    const PlotGeometry g = graph->plotGeometry();
    const PlotRun& run = *graph->run();
    const auto sample = timeSampleAt(g, run, g.XLeft + (g.XRight - g.XLeft) / 2.0);
    ASSERT_TRUE(sample);
    EXPECT_EQ(*sample, 2400u);
    EXPECT_EQ(timePointText(run, *sample).left(18), "t = 10 years: hare");
    EXPECT_FALSE(timeSampleAt(g, run, g.XRight + 3));
}

} // namespace
