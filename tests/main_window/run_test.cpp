// SPDX-License-Identifier: GPL-3.0-or-later
// Run control, sprites and the yearly tick.

#include "errors.h"
#include "locale_scope.h"
#include "numbers.h"
#include "panel_run.h"
#include "sprite_budget.h"
#include "start_check.h"
#include "windows_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

namespace {

using RunControl = WindowsTest;

// The change readouts signal their sign through the palette's Base role, which is the background a
// line edit paints.
QColor base(QLineEdit* edit) {
    return edit->palette().color(QPalette::Base);
}
// Asks the application for the palette of this widget's class, so the expected default follows the
// style in use and is not a fixed colour.
QColor defaultBase(QLineEdit* edit) {
    return QApplication::palette(edit).color(QPalette::Base);
}

// Start and Pause act by the current state: Start begins a run from Ready but ends one that is
// running or paused, and Pause switches between the last two. The last path covers a refused
// Start, where a period of 3 years leaves the state at Ready.
TEST_F(RunControl, StateMachine) {
    struct Step {
        const char* event;
        const char* state;
    };
    const std::vector<std::vector<Step>> paths = {
        {{"start", "Running"}, {"pause", "Paused"}, {"pause", "Running"}, {"start", "Ended"}},
        {{"start", "Running"}, {"pause", "Paused"}, {"start", "Ended"}, {"new", "Ready"}},
        {{"start", "Running"}, {"end", "Ended"}, {"sample", "Ready"}, {"start", "Running"}},
        {{"start", "Running"}, {"new", "Ready"}},
        {{"start", "Running"}, {"pause", "Paused"}, {"sample", "Ready"}},
        {{"years 3", "Ready"}, {"start", "Ready"}},
    };
    for (const auto& path : paths) {
        // Brings back Ready from wherever the previous path stopped, so the paths can be reordered
        // or extended independently.
        choose(main->mFileSample);
        for (const Step& step : path) {
            const QString event = step.event;
            if (event == "start")
                main->btStart->click();
            else if (event == "pause")
                main->btPause->click();
            else if (event == "new")
                choose(main->mFileNew);
            else if (event == "sample")
                choose(main->mFileSample);
            else if (event == "end")
                tickToEnd();
            else if (event == "years 3")
                main->edEndTime->setText("3");
            // Checked after each step, so a wrong state in the middle of a path cannot be hidden
            // by a right one at its end.
            EXPECT_EQ(runState(), step.state) << step.event;
        }
    }
    // In Ended, neither button does anything: both are disabled.
    choose(main->mFileSample);
    main->btStart->click();
    tickToEnd();
    EXPECT_FALSE(main->btStart->isEnabled());
    EXPECT_FALSE(main->btPause->isEnabled());
}

// Seven indices are recorded for six samples, because each is read before its tick. Ticks one to
// six show samples 0 to 1200, which are years 0 to 5; the seventh finds the index at 1440, past
// the last sample, and stops the timer.
TEST_F(RunControl, FiveYearRunShowsSixSamplesThenEnds) {
    main->edEndTime->setText("5");
    main->btStart->click();
    std::vector<qint32> shown;
    while (main->tiLV.isActive()) {
        shown.push_back(state.StepIndex());
        main->tiBacteriaTimer(&main->tiLV);
    }
    EXPECT_EQ(shown, (std::vector<qint32>{0, 240, 480, 720, 960, 1200, 1440}));
    EXPECT_EQ(runState(), "Ended");
    EXPECT_EQ(main->edSimTime->text(), "5");
    EXPECT_EQ(main->edSimPreyDiff->text(), "");
    EXPECT_EQ(base(main->edSimPreyDiff), defaultBase(main->edSimPreyDiff));
}

TEST_F(RunControl, FirstTickShowsTheInitialPopulationsAndSetsTheInterval) {
    // The setting is written through the reference the accessor returns. It takes effect in the
    // tick, not in Start, which is why the interval is read both before and after the first one.
    state.TimeInterval() = 250;
    main->btStart->click();
    EXPECT_EQ(main->tiLV.interval(), 1000) << "Start leaves the interval alone";
    // Pausing and resuming must not use up the first sample: the next tick still shows the initial
    // 35 and 5.
    main->btPause->click(); // pause before the first tick
    main->btPause->click();
    main->tiBacteriaTimer(&main->tiLV);
    EXPECT_EQ(main->edSimPrey->text(), "35");
    EXPECT_EQ(main->edSimPredator->text(), "5");
    // Year 0 has no earlier sample to compare with, so the time and the change stay blank.
    EXPECT_EQ(main->edSimTime->text(), "");
    EXPECT_EQ(main->edSimPreyDiff->text(), "");
    EXPECT_EQ(main->tiLV.interval(), 250);
    // The tick showed sample 0 and has already moved on to the sample one year later.
    EXPECT_EQ(state.StepIndex(), 240);
    // The population just shown is kept as the base for the next tick's change.
    EXPECT_EQ(state.PreyLast(), 35);

    main->tiBacteriaTimer(&main->tiLV);
    EXPECT_EQ(main->edSimTime->text(), "1");
    // Sample 240 is year 1, and 35 is the initial prey the first tick stored. The run's own value
    // is used, so the expectation does not depend on a copied number.
    const double change = state.Preys()[240] - 35;
    EXPECT_EQ(main->edSimPreyDiff->text(), roundedText(change));
    EXPECT_EQ(base(main->edSimPreyDiff), QColor(0, 255, 0));
}

TEST_F(RunControl, IntervalsThatWouldStopOrFloodTheTimerAreHeldAtOneMillisecond) {
    // A Qt timer with an interval of 0 fires whenever the event loop is idle, and a negative
    // interval is not a usable period; both must come out as 1.
    for (qint32 interval : {0, -5}) {
        choose(main->mFileNew);
        state.TimeInterval() = interval;
        main->btStart->click();
        // The limit is applied when the tick sets the interval, so it cannot be seen straight
        // after Start.
        main->tiBacteriaTimer(&main->tiLV);
        EXPECT_EQ(main->tiLV.interval(), 1);
        EXPECT_TRUE(main->tiLV.isActive());
    }
}

// A change smaller than 1 in size leaves the readout blank and uncoloured, even 0.7, which would
// round to 1. From 1 upwards the text rounds half to even, so 2.5 gives 2, and the colour follows
// the sign: green for growth, red for decline.
TEST_F(RunControl, ChangeReadoutsRoundAndColour) {
    const LocaleScope cLocale(QLocale::c()); // the C locale's exponent "e"; en_US writes "E"
    struct Case {
        double change;
        const char* text;
        QColor colour; // invalid: the default colour
    };
    const Case cases[] = {{0.7, "", QColor()},
                          {-0.7, "", QColor()},
                          {1, "1", QColor(0, 255, 0)},
                          {-1, "-1", QColor(255, 0, 0)},
                          {2.5, "2", QColor(0, 255, 0)},
                          {-2.5, "-2", QColor(255, 0, 0)},
                          {1e19, "1e+19", QColor(0, 255, 0)}};
    for (const Case& c : cases) {
        choose(main->mFileSample);
        main->btStart->click();
        // Shows sample 0 and leaves the index at 240, so the next tick reads the sample used
        // below.
        main->tiBacteriaTimer(&main->tiLV);
        // The previous tick showed these values; the next sample differs by the change.
        state.PreyLast() = state.Preys()[240] - c.change;
        // The change is the next sample less the last value, so moving the last value back by the
        // wanted change produces it whatever the model computed. For 1e19 the last value becomes
        // about -1e19.
        state.PredatorLast() = state.Predators()[240] - c.change;
        main->tiBacteriaTimer(&main->tiLV);
        for (QLineEdit* readout : {main->edSimPreyDiff, main->edSimPredatorDiff}) {
            EXPECT_EQ(readout->text(), c.text) << c.change;
            // A default-constructed QColor is invalid and stands for the style's own background
            // here.
            EXPECT_EQ(base(readout), c.colour.isValid() ? c.colour : defaultBase(readout))
                << c.change;
        }
    }
}

TEST_F(RunControl, PopulationReadoutsRoundHalfToEven) {
    const LocaleScope cLocale(QLocale::c()); // the C locale's exponent "e"; en_US writes "E"
    // Exact halves go to the even neighbour, so 12.5 goes down and 13.5 goes up.
    EXPECT_EQ(roundedText(12.5), "12");
    EXPECT_EQ(roundedText(13.5), "14");
    // A population beyond a 64-bit integer shows in the general format, not as an error.
    main->edPredator->setText("0");
    // Above the largest signed 64-bit integer, about 9.22e18, so converting it to an integer type
    // would overflow.
    main->edPrey->setText("1e19");
    main->edPreyGrowthRate->setText("0.3");
    main->edEndTime->setText("5");
    main->btStart->click();
    ASSERT_EQ(runState(), "Running") << dialogs.take().toStdString();
    main->tiBacteriaTimer(&main->tiLV);
    EXPECT_EQ(main->edSimPrey->text(), "1e+19");
    // With no predators the prey only grow, so this tick has a change of its own to show; the rate
    // is low enough to keep the exponent at 19.
    main->tiBacteriaTimer(&main->tiLV);
    EXPECT_TRUE(main->edSimPrey->text().contains("e+19"));
    EXPECT_FALSE(main->edSimPreyDiff->text().isEmpty());
}

// A refusal must name the right problem, leave the state at Ready and make no sprites. The caption
// separates bad input from a population that cannot be drawn, and only the period case overrides
// the default.
TEST_F(RunControl, RefusedStartsShowTheInputOrGraphicsProblemDialog) {
    struct Case {
        const char* edit;
        const char* text;
        const char* message;
        const char* caption = "Graphics problem";
    };
    const Case cases[] = {
        {"edPrey", "0.4",
         "Initial number of animals must be >= 1 for proper graphical simulation!"},
        {"edEndTime", "3", "Time period must be greater than or equal to 5 years!",
         "Input problem"},
        // Ten million starving predators: the last 0.5 of them is less than one sprite.
        {"edPredator", "1e7", "To many animals for proper graphical simulation!"},
    };
    for (const Case& c : cases) {
        choose(main->mFileSample);
        // The predators must be without prey to starve down to the 0.5 described above.
        if (QString(c.text) == "1e7")
            main->edPrey->setText("0");
        main->findChild<QLineEdit*>(c.edit)->setText(c.text);
        main->btStart->click();
        ASSERT_FALSE(dialogs.shown.empty()) << c.edit;
        // Only the last dialog is compared, so a message shown before the refusal would not matter
        // here.
        EXPECT_EQ(dialogs.shown.back(), (RecordingDialogs::Shown{"error", c.caption, c.message}));
        // The record would otherwise carry over and let the next case pass its check for an empty
        // list.
        dialogs.shown.clear();
        EXPECT_EQ(runState(), "Ready");
        EXPECT_TRUE(state.PreyImages().empty()) << "no sprite made by a refused Start";
    }
}

// After a refused Start the prey count belongs to the new plan, 0, while the array still holds the
// earlier run's sprites. Count and array size may therefore differ, and New has to go by the
// array: hiding as many sprites as the count says would hide none.
TEST_F(RunControl, RefusedVisibilityCheckKeepsThePreviousSpritesAndNewHidesOnlyThose) {
    main->btStart->click();
    tickToEnd();
    const std::size_t preys = state.PreyImages().size();
    // With no sprites from the first run, the later comparisons would hold trivially.
    ASSERT_GT(preys, 0u);
    choose(main->mFileNew);
    main->edPrey->setText("0");
    main->edPredator->setText("1e7");
    main->btStart->click();
    EXPECT_EQ(dialogs.take(), "To many animals for proper graphical simulation!");
    EXPECT_EQ(state.PreyImageCount(), 0);
    EXPECT_EQ(state.PreyImages().size(), preys);
    choose(main->mFileNew);
    EXPECT_EQ(visible(state.PreyImages()), 0);
}

TEST_F(RunControl, SpritesFollowThePopulationsInsideTheField) {
    main->btStart->click();
    ASSERT_EQ(state.PreyImages().size(), static_cast<std::size_t>(state.PreyImageCount()));
    ASSERT_EQ(state.PredatorImages().size(), static_cast<std::size_t>(state.PredatorImageCount()));
    // Start creates the sprites hidden; the first tick is what shows them.
    EXPECT_EQ(visible(state.PreyImages()), 0);
    const QRect field = main->shSimulation->geometry();
    std::vector<QPoint> before;
    while (main->tiLV.isActive()) {
        main->tiBacteriaTimer(&main->tiLV);
        // The tick that ends the run shows no new sample, so there is nothing to compare after it.
        if (!main->tiLV.isActive())
            break;
        // The tick has already advanced the index, so the sample on show is one year back: after
        // the first tick the index is 240 and the sample is 0.
        const auto i = static_cast<std::size_t>(state.StepIndex() - 240);
        EXPECT_EQ(visible(state.PreyImages()),
                  spriteTarget(state.PreyImageCount(), state.Preys()[i], state.PreyMax()));
        EXPECT_EQ(state.PreyShown(), visible(state.PreyImages()));
        // The visible sprites come first, and each lies inside the field.
        for (std::size_t k = 0; k < state.PreyImages().size(); ++k) {
            const Sprite& sprite = state.PreyImages()[k];
            // Stronger than comparing totals: exactly the first PreyShown() sprites are visible,
            // so shrinking hides from the end and growth adds there.
            EXPECT_EQ(sprite.shown, k < static_cast<std::size_t>(state.PreyShown()));
            if (sprite.shown) {
                EXPECT_TRUE(field.contains(state.sprites().geometryOf(Species::Prey, k))) << k;
            }
        }
        // A sprite that stays visible keeps its place.
        for (std::size_t k = 0;
             k < before.size() && k < static_cast<std::size_t>(state.PreyShown()); ++k)
            EXPECT_EQ(state.PreyImages()[k].place, before[k]);
        // Remembers the places after this tick for the next comparison, which covers the smaller
        // of the two counts. Going from 10 sprites to 7 compares 0 to 6; going from 10 to 12
        // compares 0 to 9 and leaves the two new ones free.
        before.clear();
        for (qint32 k = 0; k < state.PreyShown(); ++k)
            before.push_back(state.PreyImages()[static_cast<std::size_t>(k)].place);
    }
    // The sprites lie over the field, the whole of it.
    EXPECT_EQ(state.sprites().parentWidget(), main->shSimulation);
    // A child's geometry is relative to its parent, so covering the whole field means equalling
    // its rect(), which starts at 0,0, and not its geometry().
    EXPECT_EQ(state.sprites().geometry(), main->shSimulation->rect());
}

// What a tick repaints is all that changed: after each tick of a run with the full budget of
// sprites, the window on the screen is the window drawn afresh.
TEST_F(RunControl, EveryTickLeavesTheScreenAsTheWindowDrawnAfresh) {
    main->edPrey->setText("400");
    main->edPredator->setText("100");
    main->show();
    // A window that is not yet exposed may have nothing of its own on the screen to capture.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    main->btStart->click();
    const auto onScreen = [&] {
        // The shows post their repaints; the repaints post the window's update.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        // grabWindow reads the pixels already on the screen, while grab() below renders the widget
        // anew. A region a tick failed to repaint therefore appears only in the first image. Both
        // are converted to one format so that equality compares colours.
        return main->screen()
            ->grabWindow(main->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    int tick = 0;
    int mostShown = 0;
    // Twelve ticks bound the cost of the screen captures; the count is checked afterwards because
    // the loop would also stop if the run ended early.
    while (main->tiLV.isActive() && tick < 12) {
        main->tiBacteriaTimer(&main->tiLV);
        ++tick;
        const QImage screen = onScreen();
        const QImage afresh = main->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen.size(), afresh.size());
        EXPECT_TRUE(screen == afresh) << "tick " << tick;
        mostShown =
            std::max(mostShown, visible(state.PreyImages()) + visible(state.PredatorImages()));
    }
    EXPECT_EQ(tick, 12);
    // Ensures the comparison was made with a crowded field, where partial repaints overlap, and
    // not with a nearly empty one.
    EXPECT_GT(mostShown, 250);
}

TEST_F(RunControl, SecondStartDestroysTheFirstRunsSprites) {
    main->btStart->click();
    tickToEnd();
    // The sprites of an ended run are still visible, so the second Start really has some to
    // replace.
    ASSERT_GT(visible(state.PreyImages()), 0);
    choose(main->mFileNew);
    main->edPrey->setText("20");
    main->btStart->click();
    // Had the second run's sprites been appended to the first run's, the array would be larger
    // than the current count.
    EXPECT_EQ(state.PreyImages().size(), static_cast<std::size_t>(state.PreyImageCount()));
    EXPECT_EQ(state.PredatorImages().size(), static_cast<std::size_t>(state.PredatorImageCount()));
}

// Start and Graph run what the panel's texts ask for, in both formulations and with logistic
// growth: the ticks show it year by year and the graph window draws it.
TEST_F(RunControl, StartAndGraphRunWhatThePanelsTextsAskFor) {
    // Both meanings of the gain are typed into the same edit; the chosen formulae decide how it is
    // read.
    struct Case {
        const char* name;
        bool logistic, alternate;
        const char* gain; // d, or ε with the alternate formulae
        const char* capacity;
    };
    const Case cases[] = {{"d", false, false, "0.03", ""},
                          {"ε", false, true, "0.9", ""},
                          {"logistic, d", true, false, "0.03", "60"},
                          {"logistic, ε", true, true, "1.4", "60"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(main->mFileSample);
        if (c.logistic)
            choose(main->mSettingsLogistic);
        if (c.alternate)
            choose(main->mSettingsAltFormulae);
        main->edPredatorGrowthRate->setText(c.gain);
        main->edPreyCarryingCapacity->setText(c.capacity);
        main->edEndTime->setText("6");

        main->btGraph->click();
        ASSERT_TRUE(graph->run() != nullptr);
        // Computed afresh from the panel's present texts, and compared exactly, so Graph and Start
        // must both do the same arithmetic on the same input.
        const PanelRun expected = panelRun(*main);
        EXPECT_EQ(graph->run()->Preys, expected.Preys);
        EXPECT_EQ(graph->run()->Predators, expected.Predators);

        // New is expected to leave the parameters as they are: the Start that follows must
        // reproduce the series computed before it.
        choose(main->mFileNew);
        main->btStart->click();
        ASSERT_EQ(runState(), "Running") << dialogs.take().toStdString();
        EXPECT_EQ(state.Preys(), expected.Preys);
        EXPECT_EQ(state.Predators(), expected.Predators);
        // The sample index advances in step with the ticks, 240 for each year. On the ending tick
        // it already lies beyond the last year, so the loop must break before using it.
        for (std::size_t sample = 0; main->tiLV.isActive(); sample += 240) {
            main->tiBacteriaTimer(&main->tiLV);
            if (!main->tiLV.isActive())
                break;
            EXPECT_EQ(main->edSimPrey->text(), roundedText(expected.Preys[sample])) << sample;
            EXPECT_EQ(main->edSimPredator->text(), roundedText(expected.Predators[sample]))
                << sample;
        }
    }
}

// Start gives each species the maxima and sprites the model plans for the run it made.
TEST_F(RunControl, StartTakesTheModelsSpritePlan) {
    main->edPrey->setText("60");
    main->btStart->click();
    ASSERT_EQ(runState(), "Running");
    const PanelRun run = panelRun(*main);
    // Only the initial populations are filled in for the plan; the rest of what it needs comes
    // from the two series.
    const ParameterSet parameters{.Prey0 = panelNumber(main->edPrey),
                                  .Predator0 = panelNumber(main->edPredator)};
    const SpritePlan plan = planSprites(parameters, run.Preys, run.Predators);
    // If the counts were equal, a mix-up of the two species would go unnoticed in the checks
    // below.
    EXPECT_NE(plan.counts.prey, plan.counts.predator);
    EXPECT_EQ(state.PreyMax(), plan.PreyMax);
    EXPECT_EQ(state.PredatorMax(), plan.PredatorMax);
    EXPECT_EQ(state.PreyImageCount(), plan.counts.prey);
    EXPECT_EQ(state.PredatorImageCount(), plan.counts.predator);
    EXPECT_EQ(state.PreyImages().size(), static_cast<std::size_t>(plan.counts.prey));
    EXPECT_EQ(state.PredatorImages().size(), static_cast<std::size_t>(plan.counts.predator));
}

TEST_F(RunControl, PredatorOnlyRunShowsNoPrey) {
    main->edPrey->setText("0");
    main->btStart->click();
    // This message is a notice and not a refusal: the run goes on and can be ticked to its end.
    EXPECT_EQ(dialogs.take(), "No prey: Predator population will die out by starving.");
    EXPECT_EQ(state.PreyImageCount(), 0);
    EXPECT_TRUE(state.PreyImages().empty());
    tickToEnd();
    // A population of none reads 0, while a change of none stays blank.
    EXPECT_EQ(main->edSimPrey->text(), "0");
    EXPECT_EQ(main->edSimPreyDiff->text(), "");
    EXPECT_EQ(base(main->edSimPreyDiff), defaultBase(main->edSimPreyDiff));
}

TEST_F(RunControl, NewDuringARunStopsItAtOnce) {
    main->btStart->click();
    main->tiBacteriaTimer(&main->tiLV);
    // Two ticks put populations and sprites on show, so the blank readouts and hidden sprites
    // below are the work of New.
    main->tiBacteriaTimer(&main->tiLV);
    choose(main->mFileNew);
    EXPECT_FALSE(main->tiLV.isActive());
    EXPECT_EQ(main->edSimPrey->text(), "");
    EXPECT_EQ(visible(state.PreyImages()), 0);
    EXPECT_EQ(visible(state.PredatorImages()), 0);
}

// Graph reads the panel while a run holds its own series, so edits made in the middle must not
// leak into the animation. The cases are a longer valid run, a period that is refused and a prey
// text that is no number.
TEST_F(RunControl, GraphDuringARunNeverChangesTheAnimation) {
    struct Case {
        const char* years;
        const char* prey;
    };
    const Case cases[] = {{"50", "80"}, {"3", "35"}, {"7", "2x"}};
    for (const Case& c : cases) {
        choose(main->mFileSample);
        main->edEndTime->setText("5");
        main->btStart->click();
        main->tiBacteriaTimer(&main->tiLV);
        // Taken by value before Graph is clicked, so a series overwritten later would differ from
        // this copy.
        const TSimulationValues preys = state.Preys();
        for (bool paused : {false, true}) {
            if (paused)
                main->btPause->click();
            main->edEndTime->setText(c.years);
            main->edPrey->setText(c.prey);
            main->btGraph->click();
            dialogs.shown.clear();
            // The second click resumes the run; left paused, the loop below would have no ticks to
            // count.
            if (paused)
                main->btPause->click();
        }
        int ticks = 0;
        std::vector<QString> shown;
        while (main->tiLV.isActive()) {
            main->tiBacteriaTimer(&main->tiLV);
            shown.push_back(main->edSimPrey->text());
            ++ticks;
        }
        // A five-year run takes seven ticks, six for its samples and one to end it, and one was
        // spent before the edits.
        EXPECT_EQ(ticks, 6) << c.years;
        // The fifth remaining tick is the sixth of the run, which shows sample 1200, year 5.
        EXPECT_EQ(shown[4], roundedText(preys[1200])) << c.years;
        EXPECT_EQ(main->edSimTime->text(), "5") << c.years;
    }
}

} // namespace
