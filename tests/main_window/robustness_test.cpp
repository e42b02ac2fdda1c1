// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks, menu commands, typing and ticks in random order, as a restless class would: after
// every event the run state is one of the four, and nothing the ticks read lies outside its
// series or sprite array.

#include "windows_fixture.h"

#include <QLabel>

#include <random>

namespace {

using RandomClicks = WindowsTest;
using Robustness = WindowsTest;

// Drawn from both for the panel's edits and for the answer to the time dialog, so a text added
// here reaches both.
const char* const kTexts[] = {"",         " ",    "0",        "1",          "5",     "20",   "35",
                              "0.55",     "0,55", "-1",       "1e300",      "inf",   "-Inf", "NaN",
                              "4.9e-324", "2001", "2000",     "3",          "1,000", "12x",  "0.4",
                              "1e7",      "hare", "\xc3\xa9", "99999999999"};

TEST_F(RandomClicks, StateStaysConsistentWhateverTheOrder) {
    // The fixed seed repeats the same events with one standard library; the distribution's
    // algorithm is left to the library, so another may give a different order.
    std::mt19937 random(20261222);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    QLineEdit* const edits[] = {main->edPreyName,           main->edPrey,
                                main->edPreyGrowthRate,     main->edPredatorName,
                                main->edPredator,           main->edPreyCarryingCapacity,
                                main->edPredatorDeathRate,  main->edPredationRate,
                                main->edPredatorGrowthRate, main->edEndTime};
    int runs = 0;
    for (int event = 0; event < 4000; ++event) {
        // Values 8 to 11 fall to the default, so about a third of the events are ticks and runs
        // advance between the commands.
        switch (pick(12)) {
        case 0:
            main->btGraph->click();
            break;
        case 1:
            main->btStart->click();
            // Start also ends a run that is running or paused, so only a click that leaves the
            // state at Running counts as a new run.
            runs += runState() == "Running" ? 1 : 0;
            break;
        case 2:
            main->btPause->click();
            break;
        case 3:
            choose(main->mFileNew);
            break;
        case 4:
            choose(main->mFileSample);
            break;
        case 5:
            choose(pick(2) ? main->mSettingsLogistic : main->mSettingsAltFormulae);
            break;
        case 6:
            dialogs.answers = {QString(kTexts[pick(std::size(kTexts))])};
            choose(main->mSettingsTime);
            break;
        case 7:
            edits[pick(std::size(edits))]->setText(kTexts[pick(std::size(kTexts))]);
            // Random texts seldom make a valid panel; setting a period of 5 or 8 years one time in
            // three lets enough starts succeed for the count at the end.
            if (pick(3) == 0)
                main->edEndTime->setText(pick(2) ? "5" : "8");
            break;
        default:
            if (main->tiLV.isActive())
                main->tiBacteriaTimer(&main->tiLV);
            break;
        }
        dialogs.shown.clear();

        const QString now = runState();
        ASSERT_NE(now, "inconsistent") << "event " << event;
        const auto& run = state.Run();
        // In Ready only the sprite rules below are checked. For the sample count, 1000 steps with
        // a stride of 300 would give 3 + 1 = 4 samples, at 0, 300, 600 and 900.
        if (now != "Ready") {
            // One sample a stride, the last at or before the run's last step.
            ASSERT_EQ(run.preys.size(), static_cast<std::size_t>(run.steps / run.stride) + 1);
            ASSERT_EQ(run.predators.size(), run.preys.size());
            ASSERT_GE(state.StepIndex(), 0);
            // A tick moves the index on after showing a sample, so it may stand past the last
            // step, but by one stride at most.
            ASSERT_LE(state.StepIndex(), run.steps + run.stride);
        }
        for (const TAnimalImages* images : {&state.PreyImages(), &state.PredatorImages()}) {
            const qint32 shown =
                images == &state.PreyImages() ? state.PreyShown() : state.PredatorShown();
            ASSERT_LE(shown, static_cast<qint32>(images->size()));
            // Visible sprites are the first of their array.
            bool hiddenSeen = false;
            for (const Sprite& sprite : *images) {
                // The flag is tested before this sprite updates it: the sequence shown, hidden,
                // shown fails at the third sprite.
                ASSERT_FALSE(hiddenSeen && sprite.shown) << "event " << event;
                hiddenSeen |= !sprite.shown;
            }
        }
    }
    // Without this, a sequence in which Start was nearly always refused would pass while checking
    // hardly any series.
    EXPECT_GT(runs, 20);
}

TEST_F(Robustness, AHundredStartsKeepOnlyTheLastRunsSprites) {
    // Counted before the first Start, so a widget left under the central widget by any of the
    // hundred runs shows up as a difference.
    const auto controls = main->centralwidget->findChildren<QWidget*>().size();
    for (int cycle = 0; cycle < 100; ++cycle) {
        choose(main->mFileNew);
        // Alternating populations make successive runs differ; New comes first because Start on a
        // live run would end it instead of beginning another.
        main->edPrey->setText(cycle % 2 ? "35" : "60");
        main->btStart->click();
        main->tiBacteriaTimer(&main->tiLV);
    }
    EXPECT_EQ(main->centralwidget->findChildren<QWidget*>().size(), controls);
    EXPECT_EQ(state.PreyImages().size(), static_cast<std::size_t>(state.PreyImageCount()));
    EXPECT_EQ(state.PredatorImages().size(), static_cast<std::size_t>(state.PredatorImageCount()));
}

TEST_F(Robustness, EveryFieldAtItsExtremesEndsInARunAMessageOrAReport) {
    const QString longText(100000, u'7');
    const QStringList extremes = {
        "1e308",      "-1e308",      "1e-320", "4.9e-324", "inf",          "-inf",
        "nan",        "-0",          " 5 ",    "1,000",    "0,5",          longText,
        "2147483647", "-2147483648", "2001",   "2000",     "\xef\xbf\xbd", ""};
    int outcomes[3] = {0, 0, 0}; // ran, refused with a message, reported an error
    for (bool logistic : {false, true}) {
        for (const auto& [field, edit] : panelEdits()) {
            for (const QString& text : extremes) {
                // Keeps a failure's trace readable, without a hundred thousand digits in it.
                const QString shown = text == longText ? QStringLiteral("100000 sevens") : text;
                SCOPED_TRACE((edit->objectName() + " = \"" + shown + "\"" +
                              (logistic ? ", logistic growth" : ""))
                                 .toStdString());
                choose(main->mFileSample);
                if (logistic) {
                    choose(main->mSettingsLogistic);
                    main->edPreyCarryingCapacity->setText("200");
                }
                // Set before the extreme text, so that when the edit under test is the end time
                // itself, the extreme is what remains.
                main->edEndTime->setText("7");
                edit->setText(text);
                // Graph is clicked after Start on the same texts, so where Start succeeded it is
                // tried with a run in progress.
                for (QPushButton* button : {main->btStart, main->btGraph}) {
                    SCOPED_TRACE(button->objectName().toStdString());
                    dialogs.shown.clear();
                    button->click();
                    const bool reported = std::any_of(
                        dialogs.shown.begin(), dialogs.shown.end(),
                        [](const RecordingDialogs::Shown& d) { return d.kind == "report"; });
                    const bool refused = std::any_of(
                        dialogs.shown.begin(), dialogs.shown.end(),
                        [](const RecordingDialogs::Shown& d) { return d.kind == "error"; });
                    // A report outranks a refusal when both were shown; a click with neither
                    // counts as having run.
                    ++outcomes[reported ? 2 : refused ? 1 : 0];
                    EXPECT_NE(runState(), "inconsistent");
                }
                // Ticks through whatever series the extreme text produced before the next text is
                // tried.
                tickToEnd();
            }
        }
    }
    // Each outcome must occur at least once, or the texts no longer reach that way of ending.
    EXPECT_GT(outcomes[0], 0);
    EXPECT_GT(outcomes[1], 0);
    EXPECT_GT(outcomes[2], 0);
}

} // namespace
