// SPDX-License-Identifier: GPL-3.0-or-later
// The Graph command, the graph window and its captions.

#include "canvas.h"
#include "captions.h"
#include "locale_scope.h"
#include "panel_run.h"
#include "plot.h"
#include "plot_description.h"
#include "windows_fixture.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using Graph = WindowsTest;

// The plot has two sizes: the bitmap keeps the design size of 1140 by 600, while the label shows
// it at 0.8 of that, 1140 * 0.8 = 912 by 600 * 0.8 = 480. The resize tests below start from this
// window size and this scale.
TEST_F(Graph, WindowIsCreatedHiddenWithItsPlotGeometry) {
    EXPECT_TRUE(graph->isHidden());
    EXPECT_EQ(graph->windowTitle(), "Biology simulation: Predator–prey model");
    const PlotGeometry g = graph->plotGeometry();
    EXPECT_EQ(g.GraphWidth, 1140);
    EXPECT_EQ(g.GraphHeight, 600);
    EXPECT_EQ(g.XLeft, 70);
    EXPECT_EQ(g.XRight, 1100);
    EXPECT_EQ(g.YTop, 60);
    EXPECT_EQ(g.YBottom, 560);
    EXPECT_EQ(graph->plotBitmap().size(), QSize(1140, 600));
    EXPECT_EQ(graph->size(), QSize(930, 602));
    EXPECT_EQ(graph->imGraph->geometry(), QRect(8, 77, 912, 480));
    EXPECT_FALSE(graph->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(Graph, SampleSetShowsTheWindowWithCaptionsAndPlot) {
    main->btGraph->click();
    EXPECT_TRUE(graph->isVisible());
    EXPECT_EQ(graph->stTitle->text(), "Predator-prey model: lynx and hare.");
    EXPECT_EQ(graph->stLV->text(), "Lotka-Volterra values:  a=0.55  b=0.026  c=0.84  d=0.028");
    // The prey curve starts on the left axis at 35. With a peak near 68.5 that is about 500 * 35 /
    // 68.5 = 255 pixels above YBottom = 560, hence a blue pixel around row 304. qRgb yields an
    // opaque colour, so the pixel's alpha byte is set before the two are compared.
    EXPECT_EQ(graph->plotBitmap().pixel(70, 304) | 0xFF000000, qRgb(0, 0, 255));
    EXPECT_EQ(state.Steps(), 4800);
    // One sample more than there are steps, because the initial populations are stored too. 4800
    // steps over 20 years make 240 steps a year.
    EXPECT_EQ(state.Preys().size(), 4801u);
    // The picture is drawn at the screen's resolution, not stretched.
    const QPixmap picture = graph->imGraph->pixmap();
    const double ratio = graph->devicePixelRatioF();
    EXPECT_EQ(picture.devicePixelRatio(), ratio);
    // A fractional size is rounded up so that no part of the plot is cut off. The 1e-9 keeps a
    // product that floating point leaves a hair above a whole number, such as 1140 * 0.8 * 1.25 =
    // 1140, from becoming 1141.
    EXPECT_EQ(picture.size(), QSize(static_cast<int>(std::ceil(1140 * 0.8 * ratio - 1e-9)),
                                    static_cast<int>(std::ceil(600 * 0.8 * ratio - 1e-9))));
    // At this ratio 0.8 * 1.25 = 1: a device pixel is exactly a design pixel, so the picture must
    // match the bitmap. At other ratios the two differ in size and cannot be compared directly.
    if (ratio == 1.25) {
        EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_RGB32), graph->plotBitmap());
    }
    // The run's own fields are untouched.
    EXPECT_EQ(state.PreyMax(), 0);
    EXPECT_EQ(runState(), "Ready");

    // A second click with the window already open must redraw the plot. Another initial population
    // moves the start of the curve, so the pixel checked above is no longer blue.
    main->edPrey->setText("40");
    main->btGraph->click();
    EXPECT_TRUE(graph->isVisible());
    EXPECT_NE(graph->plotBitmap().pixel(70, 304) | 0xFF000000, qRgb(0, 0, 255));
}

// The picture shown, drawn afresh from the plot of the last Graph command at `scale` device
// pixels per design pixel.
QImage plotAt(TfFvlInspector& state, const PlotGeometry& g, double scale) {
    // Reads the series that `state` holds at the time of the call, so any run must have finished
    // and no other may have replaced it. The canvas takes the design size, and `scale` comes in at
    // rendering alone.
    Canvas canvas(g.GraphWidth, g.GraphHeight);
    graphDraw(canvas, g, state.PreyName(), state.PredatorName(), state.Steps(), state.Years(),
              state.Times(), state.Preys(), state.Predators());
    return canvas.render(scale);
}

// A picture of centuries is slow to render: while the window is resized it follows at once,
// stretched, and is sharp again, as the window's size asks, once rendered off its thread.
TEST_F(Graph, APictureOfCenturiesFollowsAResizeAtOnceAndIsSharpSoonAfter) {
    // At 240 steps a year this is 480,000 steps, against 4800 for the sample set.
    main->edEndTime->setText("2000");
    main->btGraph->click();
    state.waitForRuns();
    const double ratio = graph->devicePixelRatioF();
    const QSize size = graph->size();
    // Each growth is added to the size taken before the loop, not to the last one, so the closing
    // QSize(0, 0) brings the window back to where it began.
    for (const QSize growth : {QSize(40, 20), QSize(120, 60), QSize(456, 240), QSize(0, 0)}) {
        graph->resize(size + growth);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !graph->pictureStretched(); }, 10000));
        const QImage expected = plotAt(state, graph->plotGeometry(), graph->plotScale() * ratio);
        const QPixmap picture = graph->imGraph->pixmap();
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        EXPECT_TRUE(picture.toImage().convertToFormat(QImage::Format_RGB32) == expected)
            << growth.width();
        // The label is measured in logical pixels and the image in device pixels. A width that
        // does not divide evenly is rounded up: 1188 device pixels at a ratio of 1.25 are 950.4,
        // which takes a label 951 wide.
        EXPECT_EQ(graph->imGraph->width(), std::ceil(expected.width() / ratio - 1e-9));
    }
}

TEST_F(Graph, ThePlotGrowsWithTheWindowSharpAndInProportion) {
    EXPECT_TRUE(graph->windowFlags() & Qt::WindowMaximizeButtonHint);
    main->btGraph->click();
    const double ratio = graph->devicePixelRatioF();
    // Kept for the end of the test, where the window returns to this size and must show the same
    // pixels again.
    const QImage designed = graph->imGraph->pixmap().toImage();
    const QSize size = graph->size();
    const QPoint title = graph->stTitle->pos();
    const QPoint line = graph->stLV->pos();
    const QPoint close = graph->btClose->pos();
    // The scale is the smaller of (912 + width growth) / 1140 and (480 + height growth) / 600. For
    // {912, 1200} these are 1.6 and 2.8, so the width decides; for {0, -240} they are 0.8 and 0.4,
    // so the height does.
    const struct {
        QSize growth;
        double scale; // logical pixels per design pixel
    } cases[] = {
        {{456, 240}, 1.2},  // half as large again in both directions
        {{456, 0}, 0.8},    // wider only: the height holds the plot
        {{912, 1200}, 1.6}, // taller than wide: the width holds it
        {{0, -240}, 0.4},   // lower only: the window keeps its controls in view
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        graph->resize(size + c.growth);
        EXPECT_DOUBLE_EQ(graph->plotScale(), c.scale);
        const QPixmap picture = graph->imGraph->pixmap();
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        // The window's scale is in logical pixels per design pixel; multiplied by the device ratio
        // it gives the device pixels that plotAt expects.
        const QImage expected = plotAt(state, graph->plotGeometry(), graph->plotScale() * ratio);
        EXPECT_EQ(picture.size(), expected.size());
        EXPECT_TRUE(picture.toImage().convertToFormat(QImage::Format_RGB32) == expected);
        EXPECT_EQ(graph->imGraph->width(), std::ceil(expected.width() / ratio - 1e-9));
        EXPECT_EQ(graph->imGraph->height(), std::ceil(expected.height() / ratio - 1e-9));
        EXPECT_EQ(graph->stTitle->pos(), title);
        EXPECT_EQ(graph->stLV->pos(), line);
        // The button follows the bottom right corner by the whole growth, even where the plot
        // leaves part of it unused, while the captions stay at the top left.
        EXPECT_EQ(graph->btClose->pos(), close + QPoint(c.growth.width(), c.growth.height()));
    }
    // Back at the designed size, the picture is the one it was.
    graph->resize(size);
    EXPECT_EQ(graph->plotScale(), 0.8);
    EXPECT_EQ(graph->imGraph->pixmap().toImage(), designed);
    EXPECT_EQ(graph->imGraph->geometry(), QRect(8, 77, 912, 480));
    // The bitmap stays at the design size whatever the window does; resizing affects the picture
    // in the label.
    EXPECT_EQ(graph->plotBitmap().size(), QSize(1140, 600));
}

TEST_F(Graph, FailedValidationChangesNothingButSteps) {
    main->btGraph->click();
    graph->btClose->click();
    EXPECT_TRUE(graph->isHidden());
    // This copy keeps its pixels when the window later draws a new bitmap, so it can prove that
    // the rejected click drew nothing.
    const QImage before = graph->plotBitmap();
    // Keyboard focus belongs to the active window, so without this the focus check at the end
    // could not find the edit.
    ASSERT_TRUE(showActive());
    main->edEndTime->setText("3");
    main->btGraph->click();
    EXPECT_TRUE(graph->isHidden());
    // 3 years * 240 steps = 720: the step count is already taken from the new period when the
    // period is rejected. The bitmap and the hidden window show that nothing further was done.
    EXPECT_EQ(state.Steps(), 720);
    EXPECT_EQ(graph->plotBitmap(), before);
    EXPECT_EQ(dialogs.shown, (std::vector<RecordingDialogs::Shown>{
                                 {"error", "Input problem",
                                  "Time period must be greater than or equal to 5 years!"}}));
    EXPECT_EQ(QApplication::focusWidget(), main->edEndTime);
}

TEST_F(Graph, TyposAreNamedAndModelErrorsReachTheErrorReport) {
    main->edPredator->setText("5,5x");
    main->btGraph->click();
    EXPECT_EQ(dialogs.shown.back().kind, "error");
    EXPECT_EQ(dialogs.take(),
              "Initial population (P0): \"5,5x\" is not a number. Write a number like 0.5.");
    EXPECT_TRUE(graph->isHidden());
    // No Graph command has succeeded yet in this test, so the caption still has its initial text.
    // An input that cannot be read stops the command before the captions are written.
    EXPECT_EQ(graph->stTitle->text(), "Predator-prey model: Some prey and some predator.");

    // Prey alone grows until it overflows: new captions above the previous plot, no window.
    main->edPredator->setText("0");
    // With a growth rate of 100 and 240 steps a year, an Euler step multiplies the prey by about 1
    // + 100 / 240 = 1.42. From 1e300 the largest double, about 1.8e308, is passed within a few
    // dozen steps.
    main->edPrey->setText("1e300");
    main->edPreyGrowthRate->setText("100");
    main->btGraph->click();
    EXPECT_EQ(dialogs.shown.back().text, "Floating point overflow");
    EXPECT_TRUE(graph->isHidden());
    EXPECT_EQ(graph->stTitle->text(), "Predator-prey model: hare (no predator).");
    // The failed run leaves the samples made before the overflow, and the series must still be of
    // one length, as they are read by a common index.
    EXPECT_EQ(state.Times().size(), state.Preys().size());
    EXPECT_LT(state.Preys().size(), 4801u);
}

// The series after each click hold, bit for bit, what a fresh run of the panel's parameters
// gives, however the clicks before reused or recomputed runs.
TEST_F(Graph, RepeatedAndFollowingClicksHoldTheSeriesOfAFreshRun) {
    // Comparing bytes is stricter than comparing doubles: 0.0 == -0.0 holds although their bits
    // differ, and a NaN is unequal even to itself.
    const auto bits = [](const TSimulationValues& v) {
        return QByteArray(reinterpret_cast<const char*>(v.data()),
                          static_cast<qsizetype>(v.size() * sizeof(double)));
    };
    // The run of the panel's texts, read without the window.
    const auto expectFreshRun = [&](const char* step) {
        const PanelRun fresh = panelRun(*main);
        EXPECT_EQ(bits(state.Times()), bits(fresh.Times)) << step;
        EXPECT_EQ(bits(state.Preys()), bits(fresh.Preys)) << step;
        EXPECT_EQ(bits(state.Predators()), bits(fresh.Predators)) << step;
    };
    struct Step {
        const char* what;
        QLineEdit* Ui_TfFvl::*edit; // the edit typed into first, if any
        const char* text;
        bool logistic; // the setting toggled first
        bool start;    // File > New and Start in place of Graph
    };
    // The steps build on one another: a text typed or a setting toggled stays for those that
    // follow. Going from prey 36 to 37 and back checks that a Start in between does not pass its
    // series off as the Graph's. The -0 step catches a reuse decided by ==, which takes 0 and -0
    // for the same population.
    const Step steps[] = {
        {"first Graph", nullptr, "", false, false},
        {"the same Graph again", nullptr, "", false, false},
        {"Start with the same panel", nullptr, "", false, true},
        {"Graph after that Start", nullptr, "", false, false},
        {"Graph with another prey", &Ui_TfFvl::edPrey, "36", false, false},
        {"Start with yet another prey", &Ui_TfFvl::edPrey, "37", false, true},
        {"Graph with the Graph's prey once more", &Ui_TfFvl::edPrey, "36", false, false},
        {"Graph over another period", &Ui_TfFvl::edEndTime, "21", false, false},
        {"Graph without predators", &Ui_TfFvl::edPredator, "0", false, false},
        {"Graph with -0 predators", &Ui_TfFvl::edPredator, "-0", false, false},
        {"Graph with logistic growth", &Ui_TfFvl::edPreyCarryingCapacity, "100", true, false},
        {"Graph with other names only", &Ui_TfFvl::edPreyName, "rabbit", false, false},
    };
    for (const Step& step : steps) {
        if (step.logistic)
            main->mSettingsLogistic->trigger();
        // A null member pointer leaves the panel as the step before left it. The raw pointer is
        // fetched because smart pointers offer no ->* operator.
        if (step.edit)
            (main.get()->*step.edit)->setText(step.text);
        if (step.start) {
            main->mFileNew->trigger();
            main->btStart->click();
        } else {
            main->btGraph->click();
        }
        expectFreshRun(step.what);
    }
    // The later steps leave the predators' text at -0, so the sign must still be there. This
    // guards the step itself: were the sign lost in reading the panel, the fresh run would lose it
    // too and the bitwise comparisons would still pass.
    EXPECT_TRUE(std::signbit(state.Predators()[0])) << "the -0 run is the last without predators";

    // ε in the place of d, without and with logistic growth.
    main->mFileSample->trigger();
    main->mSettingsAltFormulae->trigger();
    main->edPredatorGrowthRate->setText("0.9");
    main->btGraph->click();
    expectFreshRun("Graph with the alternate formulae");
    main->mSettingsLogistic->trigger();
    main->edPreyCarryingCapacity->setText("100");
    main->btGraph->click();
    expectFreshRun("Graph with the alternate formulae and logistic growth");
    main->mFileNew->trigger();
    main->btStart->click();
    expectFreshRun("Start with them");
}

// A run that fails part-way is no run to reuse: the next click runs it again and fails again,
// and the run before it is made anew.
TEST_F(Graph, ARunThatFailedIsRunAgainAndFailsAgain) {
    main->btGraph->click();
    // A copy, since the failing runs below replace the series held by the state.
    const TSimulationValues sample = state.Preys();
    main->edPredator->setText("0");
    main->edPrey->setText("1e300");
    main->edPreyGrowthRate->setText("100");
    // The order covers a failed Graph repeated, a Start after a failed Graph and a Graph after a
    // failed Start.
    for (const char* click : {"Graph", "Graph", "Start", "Graph"}) {
        // Emptied before each click, so that the error found afterwards was raised by that click
        // and not by an earlier one.
        dialogs.shown.clear();
        (click == std::string("Start") ? main->btStart : main->btGraph)->click();
        // This has to stop the test, since calling back() on an empty list is undefined.
        ASSERT_FALSE(dialogs.shown.empty()) << click;
        EXPECT_EQ(dialogs.shown.back().text, "Floating point overflow") << click;
        EXPECT_LT(state.Preys().size(), 4801u) << click;
    }
    choose(main->mFileSample);
    main->btGraph->click();
    // The series of the first click must come back in full, with nothing left over from the
    // shortened runs.
    EXPECT_EQ(state.Preys(), sample);
}

TEST(Captions, TitleForms) {
    EXPECT_EQ(graphTitle({.PreyName = "hare", .PredatorName = "lynx", .Prey0 = 35, .Predator0 = 5}),
              "Predator-prey model: lynx and hare.");
    // The default names "prey" and "predator" get the word "sample" in front of them.
    EXPECT_EQ(
        graphTitle({.PreyName = "prey", .PredatorName = "predator", .Prey0 = 35, .Predator0 = 5}),
        "Predator-prey model: sample predator and sample prey.");
    // The match with a default name is exact: a capital letter or a trailing space makes it a name
    // of the user's own. The space is kept, which is why two stand before "and".
    EXPECT_EQ(
        graphTitle({.PreyName = "Prey", .PredatorName = "predator ", .Prey0 = 35, .Predator0 = 5}),
        "Predator-prey model: predator  and Prey.");
    // A population of zero, not the empty name, is what makes a species absent here; the title
    // then names the other one and says which is missing.
    EXPECT_EQ(graphTitle({.PreyName = "", .PredatorName = "lynx", .Prey0 = 0, .Predator0 = 5}),
              "Predator-prey model: lynx (no prey).");
    EXPECT_EQ(graphTitle({.PreyName = "hare", .PredatorName = "", .Prey0 = 35, .Predator0 = 0}),
              "Predator-prey model: hare (no predator).");
}

TEST(Captions, ParameterLines) {
    EXPECT_EQ(parameterLine({.CarryingCapacity = 0,
                             .PreyGrowthRate = 0.55,
                             .PredationRate = 0.026,
                             .PredatorDeathRate = 0.84,
                             .PredatorGrowthRate = 0.028,
                             .PredationEfficiency = 0,
                             .LogisticGrowth = false,
                             .AlternateFormulae = false}),
              "Lotka-Volterra values:  a=0.55  b=0.026  c=0.84  d=0.028");
    EXPECT_EQ(parameterLine({.CarryingCapacity = 1000,
                             .PreyGrowthRate = 0.55,
                             .PredationRate = 0.026,
                             .PredatorDeathRate = 0.84,
                             .PredatorGrowthRate = 0.028,
                             .PredationEfficiency = 0,
                             .LogisticGrowth = true,
                             .AlternateFormulae = false}),
              "Lotka-Volterra values:  a=0.55  b=0.026  c=0.84  d=0.028"
              "  (prey carrying capacity K = 1000)");
    // With the alternate formulae the last figure comes from PredationEfficiency and is labelled
    // ε; PredatorGrowthRate, here 0, does not appear.
    EXPECT_EQ(parameterLine({.CarryingCapacity = 0,
                             .PreyGrowthRate = 0.55,
                             .PredationRate = 0.026,
                             .PredatorDeathRate = 0.84,
                             .PredatorGrowthRate = 0,
                             .PredationEfficiency = 0.5,
                             .LogisticGrowth = false,
                             .AlternateFormulae = true}),
              "Lotka-Volterra values:  α=0.55  β=0.026  γ=0.84  ε=0.5");
    // Placed after the cases that expect a decimal point, because from here on numbers are written
    // with a comma. The zero rates are still listed, as a plain 0.
    LocaleScope german{QLocale(QLocale::German)};
    EXPECT_EQ(parameterLine({.CarryingCapacity = 0,
                             .PreyGrowthRate = 0.55,
                             .PredationRate = 0,
                             .PredatorDeathRate = 0.84,
                             .PredatorGrowthRate = 0,
                             .PredationEfficiency = 0,
                             .LogisticGrowth = false,
                             .AlternateFormulae = false}),
              "Lotka-Volterra values:  a=0,55  b=0  c=0,84  d=0");
}

TEST_F(Graph, LongNamesWidenTheTitle) {
    main->edPreyName->setText(QString(60, u'h'));
    main->btGraph->click();
    // The size hint is the room the whole text asks for, so a narrower label would cut the title
    // off.
    EXPECT_GE(graph->stTitle->width(), graph->stTitle->sizeHint().width());
}

TEST_F(Graph, EmptyPreyNameIsSamplePreyInTheTitleAndPreyInTheLegend) {
    main->edPreyName->clear();
    main->btGraph->click();
    EXPECT_EQ(graph->stTitle->text(), "Predator-prey model: lynx and sample prey.");
    // An empty edit is replaced by the default name in the state itself. The title adds "sample"
    // to that name, while the plot is drawn with the bare one.
    EXPECT_EQ(state.PreyName(), "prey");
}

// The plot's text alternative: the figures a reader of the plot would take from it.
TEST_F(Graph, ThePlotDescribesThePeriodAndEachSpeciesExtremesByTheSeries) {
    main->btGraph->click();
    const QString description = graph->imGraph->accessibleDescription();
    EXPECT_EQ(graph->imGraph->accessibleName(), "Graph of both populations against time");
    // The equilibrium follows from the sample rates: N* = c / d = 0.84 / 0.028 = 30 and P* = a / b
    // = 0.55 / 0.026 = 21.15, which reads as 21.2.
    EXPECT_EQ(description, "Both populations against time over 20 years. Prey hare, in blue: "
                           "starts at 35, highest 68.5 in year 2.2, lowest 9.6 in year 5.9. "
                           "Predator lynx, in red: starts at 5, highest 56.8 in year 3.7, "
                           "lowest 4.9 in year 9.5. In the phase plane the equilibrium lies at "
                           "N* = 30, P* = 21.2.");

    // The same figures, taken from the series at one decimal: each extreme at the first
    // sample that reads as it does (the Euler run's cycles grow a little each round).
    const auto extremes = [&](const TSimulationValues& values) {
        const auto tenths = [](double v) { return std::round(v * 10) / 10; };
        // Searches for the rounded value, not the exact extreme. If one cycle peaked at 68.46 and
        // a later one at 68.54, both would read 68.5 and the earlier year is the one wanted.
        const auto firstAs = [&](auto extreme) {
            return std::find_if(values.begin(), values.end(),
                                [&](double v) { return tenths(v) == tenths(*extreme); });
        };
        const auto high = firstAs(std::max_element(values.begin(), values.end()));
        const auto low = firstAs(std::min_element(values.begin(), values.end()));
        // The series share their indices, so the offset of a sample within its own series finds
        // its time.
        const auto year = [&](auto it) { return state.Times()[it - values.begin()]; };
        // The default number format drops trailing zeros, so a start of 35 reads "35" and not
        // "35.0". The series must not be empty, as its first element and its extremes are read
        // unconditionally.
        return QString("starts at %1, highest %2 in year %3, lowest %4 in year %5")
            .arg(values.front())
            .arg(std::round(*high * 10) / 10)
            .arg(std::round(year(high) * 10) / 10)
            .arg(std::round(*low * 10) / 10)
            .arg(std::round(year(low) * 10) / 10);
    };
    EXPECT_TRUE(description.contains("hare, in blue: " + extremes(state.Preys())));
    EXPECT_TRUE(description.contains("lynx, in red: " + extremes(state.Predators())));
    // Over centuries, whose series are searched side by side.
    main->edEndTime->setText("2000");
    main->btGraph->click();
    TfFvlInspector{*main}.waitForRuns();
    const QString centuries = graph->imGraph->accessibleDescription();
    // The lambda reads the state when it is called, so here it works on the series of the 2000
    // years.
    EXPECT_TRUE(centuries.contains("hare, in blue: " + extremes(state.Preys())))
        << centuries.toStdString();
    EXPECT_TRUE(centuries.contains("lynx, in red: " + extremes(state.Predators())));
    main->edEndTime->setText("20");

    // A species absent from the start is left out.
    main->edPredator->setText("0");
    main->btGraph->click();
    EXPECT_EQ(graph->imGraph->accessibleDescription().count("in red"), 0);
    EXPECT_EQ(graph->imGraph->accessibleDescription().count("Prey hare"), 1);
    // Without predators there is no equilibrium of the two species to report, so that sentence is
    // left out as well.
    EXPECT_EQ(graph->imGraph->accessibleDescription().count("phase plane"), 0);

    // Logistic growth with K below the predators' threshold c/d = 30: they die out.
    choose(main->mFileSample);
    choose(main->mSettingsLogistic);
    // At N = 20 the predators change at a rate of d * N - c = 0.028 * 20 - 0.84 = -0.28 per head,
    // so even prey at their full capacity cannot sustain them.
    main->edPreyCarryingCapacity->setText("20");
    main->btGraph->click();
    EXPECT_TRUE(graph->imGraph->accessibleDescription().endsWith(
        "In the phase plane the predators die out and the prey settle at their carrying "
        "capacity, N = 20."))
        << graph->imGraph->accessibleDescription().toStdString();
}

} // namespace
