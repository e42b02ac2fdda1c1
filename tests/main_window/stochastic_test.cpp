// SPDX-License-Identifier: GPL-3.0-or-later
// The stochastic setting on the field and in the graph window.

#include "mnemonics.h"
#include "panel_run.h"
#include "windows_fixture.h"

#include <QLabel>
#include <QSignalSpy>

#include <cmath>

namespace {

// Plays runs of whole animals, drawn at random from a seed, and checks them on the field, in the
// sprites and in the graph window. Such a run is computed off the window's thread: Start returns
// early, and the tests keep events flowing until Start is enabled again, a dialog appears or the
// graph shows. Only then do they tick the timer or read the state. This limit is how long a wait
// may last before it fails.
constexpr int kRunTimeoutMs = 30000;

class Stochastic : public WindowsTest {
protected:
    // The setting is a toggle and is switched on here for every test, so choosing it again in a
    // test switches it off. The base class must have built the window by the time this body runs.
    Stochastic() { choose(main->mSettingsStochastic); }

    // Start with the setting on, and wait until the run computed off the thread plays.
    [[nodiscard]] bool startAndWait() {
        // Waiting also ends at the first dialog, so a refused run fails at once instead of using
        // up the timeout. Dialogs left over from earlier steps would end it too early, so they
        // have to be cleared before.
        main->btStart->click();
        return QTest::qWaitFor(
                   [this] { return main->btStart->isEnabled() || !dialogs.shown.empty(); },
                   kRunTimeoutMs) &&
               runState() == "Running";
    }

    void useLogisticGrowth(const char* capacity) {
        choose(main->mSettingsLogistic);
        main->edPreyCarryingCapacity->setText(capacity);
    }

    void setSeed(quint64 seed) {
        // The answer is queued before the command asks for it, and the record of the question is
        // cleared afterwards, because startAndWait() takes any recorded dialog as a reason to
        // stop.
        dialogs.answers.push_back(QString::number(seed));
        choose(main->mSettingsSeed);
        dialogs.shown.clear();
    }

    int countOf(const QLineEdit* readout) const {
        bool ok = false;
        const int n = readout->text().toInt(&ok);
        // An empty or unreadable field gives -1, which no count of sprites can equal; a 0 would
        // pass for an extinct species.
        return ok ? n : -1;
    }
};

TEST_F(Stochastic, StartPlaysWholeAnimalsOneSpriteEach) {
    useLogisticGrowth("100"); // keeps the hares well below the sprite budget
    ASSERT_TRUE(startAndWait());
    for (double value : state.Preys())
        ASSERT_EQ(value, std::floor(value));
    // One sprite for each animal can be expected only while the populations are small, so the test
    // stops here if they are not.
    ASSERT_LT(state.PreyMax() + state.PredatorMax(), 500);
    EXPECT_EQ(state.PreyImageCount(), static_cast<qint32>(state.PreyMax()));
    while (main->tiLV.isActive()) {
        main->tiBacteriaTimer(&main->tiLV);
        // The tick that stops the timer is left out of the comparison.
        if (!main->tiLV.isActive())
            break;
        SCOPED_TRACE(main->edSimTime->text().toStdString());
        EXPECT_EQ(visible(state.PreyImages()), countOf(main->edSimPrey));
        EXPECT_EQ(visible(state.PredatorImages()), countOf(main->edSimPredator));
    }
    EXPECT_EQ(runState(), "Ended");
}

TEST_F(Stochastic, TheSeedGivesTheRun) {
    const auto runWithSeed = [this](quint64 seed) {
        setSeed(seed);
        choose(main->mFileNew);
        // A lambda that returns a value cannot use ASSERT, which returns nothing, so a failed
        // start is only recorded, with its seed.
        EXPECT_TRUE(startAndWait()) << seed;
        return std::pair{state.Preys(), state.Predators()};
    };
    const auto first = runWithSeed(7);
    const auto other = runWithSeed(8);
    // Seed 8 ran in between, so an equal result has to come from the seed and not from the
    // previous run being left in place.
    const auto again = runWithSeed(7);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_EQ(withoutMnemonic(main->mSettingsSeed->text()), "Random seed (7)…");
}

TEST_F(Stochastic, ASeedThatIsNoWholeNumberIsRefused) {
    // Negative, fractional, not a number, and 2^64, one more than the largest unsigned 64-bit
    // value.
    for (const char* answer : {"-1", "1.5", "seven", "18446744073709551616"}) {
        dialogs.answers.push_back(QString(answer));
        choose(main->mSettingsSeed);
        // Two dialogs: the question for the seed, then the error about the answer.
        ASSERT_EQ(dialogs.shown.size(), 2u) << answer;
        EXPECT_EQ(dialogs.shown.back().kind, "error") << answer;
        dialogs.shown.clear();
        EXPECT_EQ(state.StochasticSeed(), 1u) << answer;
    }
}

TEST_F(Stochastic, TheEventBoundEndsTheRunWithAMessage) {
    struct Case {
        const char* name;
        qint64 bound;
        const char* state; // what the field does with the part computed
    };
    // Twenty events do not fill the first year, so there is nothing to play; three hundred cover
    // some whole years, which are played although the run was cut short.
    const Case cases[] = {{"less than a year", 20, "Ready"}, {"some years", 300, "Running"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(main->mFileNew);
        state.StochasticMaxEvents() = c.bound;
        main->btStart->click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs.shown.empty(); }, kRunTimeoutMs));
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, "information");
        EXPECT_TRUE(dialogs.shown[0].text.contains(
            QStringLiteral("more than %1 births and deaths").arg(c.bound)))
            << dialogs.shown[0].text.toStdString();
        dialogs.shown.clear();
        EXPECT_EQ(runState(), c.state);
        if (runState() == "Running") {
            EXPECT_GE(state.Years(), 1);
            // One value for each step and one for the start: 100 steps would give 101 values.
            EXPECT_EQ(state.Preys().size(), static_cast<std::size_t>(state.Steps()) + 1);
            EXPECT_LT(state.Years(), 20);
        }
    }
}

TEST_F(Stochastic, TheRunIsComputedOffTheWindowsThreadAndCanBeDropped) {
    // Many animals: millions of events.
    main->edPrey->setText("20000");
    main->edPredator->setText("3000");
    main->btStart->click();
    EXPECT_FALSE(main->btStart->isEnabled()) << "Start returns before the run is computed";
    EXPECT_FALSE(main->tiLV.isActive());
    choose(main->mFileNew); // drops the run Start waits for
    EXPECT_EQ(runState(), "Ready");
    // Gives a late result time to arrive; it must not start a run that New has dropped.
    QTest::qWait(200);
    EXPECT_EQ(runState(), "Ready");

    main->edPrey->setText("2000");
    main->edPredator->setText("300");
    main->btStart->click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return runState() == "Running"; }, kRunTimeoutMs))
        << runState().toStdString();
    EXPECT_TRUE(dialogs.shown.empty());
}

// Graph pressed while Start's run is still computing waits for the same run: both the field
// and the graph get it, and it is computed once.
TEST_F(Stochastic, GraphRightAfterStartKeepsTheStart) {
    // The sample with ten thousand times the animals: tens of millions of events, so that
    // Graph comes while the run computes.
    main->edPrey->setText("350000");
    main->edPredator->setText("50000");
    // Both interaction rates are divided by the same ten thousand, so the dynamics stay those of
    // the sample: 0.0000026 x 50000 = 0.026 x 5 = 0.13.
    main->edPredationRate->setText("0.0000026");
    main->edPredatorGrowthRate->setText("0.0000028");
    main->btStart->click();
    ASSERT_FALSE(main->btStart->isEnabled()) << "the run is still computing";
    main->btGraph->click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return graph->isVisible(); }, kRunTimeoutMs));
    EXPECT_TRUE(QTest::qWaitFor([this] { return runState() == "Running"; }, 2000))
        << runState().toStdString();
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Stochastic, TheFieldNamesTheSeedAndTheSpeciesThatDiesOut) {
    useLogisticGrowth("200"); // the hares stay few enough to show once the lynx are gone
    main->edPredator->setText("1");
    ASSERT_TRUE(startAndWait());
    const QLabel* note = state.laStochastic();
    // A label in a window that is not shown is never visible, so visibility is asked for only when
    // the window is.
    EXPECT_TRUE(note->isVisible() || !main->isVisible());
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(note->text(), "Stochastic run, seed 1");
    tickToEnd();
    // Rests on the draws of seed 1: a change in their order or number may let the lynx survive.
    ASSERT_EQ(state.Predators().back(), 0) << "one lynx dies out with seed 1";
    EXPECT_TRUE(note->text().startsWith("Stochastic run, seed 1 · Lynx died out in year "))
        << note->text().toStdString();

    choose(main->mSettingsStochastic); // off
    EXPECT_TRUE(note->isHidden());
}

TEST_F(Stochastic, OffAgainStartPlaysTheEulerRun) {
    choose(main->mSettingsStochastic);
    main->btStart->click();
    EXPECT_EQ(runState(), "Running");
    EXPECT_EQ(state.Preys(), panelRun(*main).Preys);
}

TEST_F(Stochastic, GraphDrawsTheRunOverTheDeterministicOne) {
    main->btGraph->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return graph->isVisible(); }, kRunTimeoutMs));
    EXPECT_TRUE(graph->stLV->text().endsWith("stochastic run, seed 1"))
        << graph->stLV->text().toStdString();
    const QImage& bitmap = graph->plotBitmap();
    int blue = 0, pale = 0;
    // Mixing in 60 % white lifts a channel of 0 to 0.6 x 255 = 153 and leaves 255 as it is.
    const QRgb paleBlue = qRgb(153, 153, 255), paleRed = qRgb(255, 153, 153); // 60 % white
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            blue += bitmap.pixel(x, y) == qRgb(0, 0, 255) ? 1 : 0;
            pale += bitmap.pixel(x, y) == paleBlue || bitmap.pixel(x, y) == paleRed ? 1 : 0;
        }
    EXPECT_GT(blue, 200) << "the stochastic hares";
    EXPECT_GT(pale, 200) << "the deterministic curves, thin and pale";

    // The phase plane shows the same two runs, and keeps them when the window redraws.
    const QImage timePlot = bitmap.copy();
    graph->rbPhasePlane->click();
    const QImage phasePlane = graph->plotBitmap().copy();
    EXPECT_NE(phasePlane, timePlot);
    // Counts pixels strong in both red and blue but low in green, which leaves out white and the
    // pale curves, whose green is 153.
    int purple = 0;
    for (int y = 0; y < phasePlane.height(); ++y)
        for (int x = 0; x < phasePlane.width(); ++x)
            purple += qBlue(phasePlane.pixel(x, y)) > 100 && qRed(phasePlane.pixel(x, y)) > 100 &&
                              qGreen(phasePlane.pixel(x, y)) < 60
                          ? 1
                          : 0;
    EXPECT_GT(purple, 100) << "the stochastic orbit";
    EXPECT_TRUE(graph->stLV->text().endsWith("stochastic run, seed 1"));
    graph->rbTimePlot->click();
    EXPECT_EQ(graph->plotBitmap(), timePlot);
}

} // namespace
