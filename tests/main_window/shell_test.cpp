// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the File commands and the model settings.

#include "application.h"
#include "locale_scope.h"
#include "mnemonics.h"
#include "numbers.h"
#include "widget_colors.h"
#include "windows_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

using Shell = WindowsTest;

// Drives the main window through its menu commands, buttons and timer handler, then checks
// captions, fields, focus order and the way the program ends. The tests share the window, the
// simulation state, the graph window and a scripted dialog service through their fixture, so an
// answer has to be queued before the command that asks for it. Tests of closing and of error
// reports run the real event loop: they post the action and a timed exit first, because exec()
// blocks, and read the outcome from its status. The sample check takes the rates as text in the
// order a, c, d, b, so a caller can pass another locale's decimal sign.
void expectSampleSet(TfFvl& w, const char* a, const char* c, const char* d, const char* b) {
    EXPECT_EQ(w.edPreyName->text(), "hare");
    EXPECT_EQ(w.edPredatorName->text(), "lynx");
    EXPECT_EQ(w.edPrey->text(), "35");
    EXPECT_EQ(w.edPreyGrowthRate->text(), a);
    EXPECT_EQ(w.edPredator->text(), "5");
    EXPECT_EQ(w.edPredatorDeathRate->text(), c);
    EXPECT_EQ(w.edPredatorGrowthRate->text(), d);
    EXPECT_EQ(w.edPredationRate->text(), b);
    EXPECT_EQ(w.edEndTime->text(), "20");
}

// Empty means both no text and no leftover highlight: the two change fields must also be back at
// the application's own background. The object name in the message tells which of the five failed.
void expectReadoutsEmpty(TfFvl& w) {
    for (QLineEdit* readout :
         {w.edSimTime, w.edSimPrey, w.edSimPreyDiff, w.edSimPredator, w.edSimPredatorDiff})
        EXPECT_EQ(readout->text(), "") << readout->objectName().toStdString();
    // The expected colour is asked from the application for this kind of widget, not written as
    // white, so the check holds under any colour scheme.
    for (QLineEdit* change : {w.edSimPreyDiff, w.edSimPredatorDiff})
        EXPECT_EQ(change->palette().color(QPalette::Base),
                  QApplication::palette(change).color(QPalette::Base));
}

TEST_F(Shell, StartUpShowsTheSampleSetAndAReadyRun) {
    EXPECT_EQ(main->windowTitle(), "Biology simulation: Predator–prey model");
    expectSampleSet(*main, "0.55", "0.84", "0.028", "0.026");
    expectReadoutsEmpty(*main);
    EXPECT_EQ(runState(), "Ready");
    EXPECT_FALSE(main->mSettingsLogistic->isChecked());
    EXPECT_FALSE(main->mSettingsAltFormulae->isChecked());
    // isHidden() reads the widget's own flag. isVisible() would be false for every child of a
    // window not yet shown, and so would prove nothing here.
    EXPECT_TRUE(main->edPreyCarryingCapacity->isHidden());
    EXPECT_TRUE(main->laPreyCarryingCapacity->isHidden());
    EXPECT_TRUE(main->laPreyCarryingCapacityUnit->isHidden());
    EXPECT_EQ(main->tiLV.interval(), 1000);
    // The timer and the state each hold the interval, and both must start at the same 1000 ms.
    EXPECT_EQ(state.TimeInterval(), 1000);
    // The parameter fields wait for the first Start or Graph.
    EXPECT_EQ(state.Years(), 0);
    EXPECT_EQ(state.Steps(), 0);
    EXPECT_EQ(state.Prey0(), 0);
    EXPECT_EQ(state.Predator0(), 0);
    EXPECT_EQ(state.PreyGrowthRate(), 0);
    EXPECT_EQ(state.PreyName(), "");
    EXPECT_EQ(state.PredatorName(), "");
    EXPECT_TRUE(state.Preys().empty());
    EXPECT_TRUE(state.PreyImages().empty());
    EXPECT_TRUE(graph->isHidden());
    EXPECT_TRUE(help->isHidden());
}

TEST_F(Shell, LayoutIsTheDesignScaledToLogicalPixels) {
    // 120 ppi design pixels to 96 ppi logical pixels.
    EXPECT_EQ(main->shSimulation->geometry(), QRect(13, 53, 1000, 539));
    EXPECT_EQ(main->edPrey->geometry(), QRect(1024, 83, 83, 23));
    EXPECT_EQ(main->btStart->geometry(), QRect(1109, 567, 62, 25));
    // The scale is 96/120 = 0.8: the 40 x 40 prey picture becomes 32 x 32, and the 60 x 30
    // predator picture 48 x 24.
    EXPECT_EQ(main->imgPrey->size(), QSize(32, 32));
    EXPECT_EQ(main->imgPredator->size(), QSize(48, 24));
    EXPECT_EQ(main->width(), 1180);
    EXPECT_EQ(main->Label4->font().pixelSize(), 12);
    EXPECT_TRUE(main->Label6->font().bold());
    EXPECT_TRUE(main->Label6->font().underline());
    EXPECT_EQ(main->edPrey->toolTip(), "Initial size of prey population");
    EXPECT_FALSE(main->edPreyCarryingCapacity->toolTip().isEmpty());
    EXPECT_TRUE(main->edSimPrey->isReadOnly());
    // The alignment can carry a vertical flag as well, so the horizontal one is masked out instead
    // of compared for equality.
    EXPECT_TRUE(main->edPrey->alignment() & Qt::AlignRight);
    EXPECT_TRUE(main->edPreyName->alignment() & Qt::AlignLeft);
    EXPECT_FALSE(main->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(Shell, EveryCaptionFitsBesideItsNeighboursInBothFormulations) {
    expectCaptionsFitBesideTheirNeighbours();
}

TEST_F(Shell, MenuTreeHasTheDesignedCaptions) {
    QStringList captions;
    // Flattens the menu bar into one list, so that a single comparison covers captions, order and
    // number. Items are indented by two spaces; a separator has no text and leaves just the
    // indent. Submenus are not entered, so Open Recent and Language count as one line each.
    for (QAction* menu : main->mMenu->actions()) {
        captions << withoutMnemonic(menu->text());
        for (QAction* item : menu->menu()->actions())
            captions << "  " + withoutMnemonic(item->text());
    }
    // The lesson commands sit between the designed items, Lesson properties… last among them;
    // Exit stays last. The stochastic
    // setting and its seed follow the designed settings, the second week's models them, the
    // Language submenu last. The View menu, with the zoom for the projector, comes before Help.
    EXPECT_EQ(captions, QStringList({"File",
                                     "  New",
                                     "  Sample",
                                     "  ",
                                     "  Open…",
                                     "  Open Recent",
                                     "  Save",
                                     "  Save As…",
                                     "  Lesson properties…",
                                     "  ",
                                     "  Load observations…",
                                     "  Paste observations",
                                     "  ",
                                     "  Exit",
                                     "Settings",
                                     "  Use logistic growth for prey",
                                     "  Use alternate formulae",
                                     "  Simulation time interval ...",
                                     "  ",
                                     "  Stochastic run (whole animals)",
                                     "  Random seed (1)…",
                                     "  ",
                                     "  Saturating predation (Holling type II)",
                                     "  Harvesting",
                                     "  ",
                                     "  Language",
                                     "View",
                                     "  Zoom in",
                                     "  Zoom out",
                                     "  Actual size",
                                     "Help",
                                     "  Biology help",
                                     "  Program help",
                                     "  About"}));
}

TEST_F(Shell, NewLeavesAReadyWindowAsItWas) {
    // The second round shows that New can be repeated: what the first one leaves behind must again
    // be a ready window with the sample set.
    for (int i = 0; i < 2; ++i) {
        choose(main->mFileNew);
        expectSampleSet(*main, "0.55", "0.84", "0.028", "0.026");
        expectReadoutsEmpty(*main);
        EXPECT_EQ(runState(), "Ready");
    }
    // With nothing edited, New must not bring up any question or message.
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Shell, LogisticToggleShowsAndHidesTheCapacityAndKeepsItsText) {
    choose(main->mSettingsLogistic);
    EXPECT_TRUE(main->mSettingsLogistic->isChecked());
    EXPECT_FALSE(main->edPreyCarryingCapacity->isHidden());
    EXPECT_FALSE(main->laPreyCarryingCapacity->isHidden());
    EXPECT_FALSE(main->laPreyCarryingCapacityUnit->isHidden());
    // The text is typed while the field is shown, then looked for after it is hidden: the toggle
    // may change only the visibility, not the content.
    main->edPreyCarryingCapacity->setText("1000");
    choose(main->mSettingsLogistic);
    EXPECT_FALSE(main->mSettingsLogistic->isChecked());
    EXPECT_TRUE(main->edPreyCarryingCapacity->isHidden());
    EXPECT_EQ(main->edPreyCarryingCapacity->text(), "1000");

    // Switched on once more so that Sample has something to switch off. Sample hides the capacity
    // too, but is not to overwrite its text, as the sample set has no value for it.
    choose(main->mSettingsLogistic);
    choose(main->mFileSample);
    EXPECT_FALSE(main->mSettingsLogistic->isChecked());
    EXPECT_TRUE(main->edPreyCarryingCapacity->isHidden());
    EXPECT_EQ(main->edPreyCarryingCapacity->text(), "1000");
}

TEST_F(Shell, AlternateFormulaeSwitchCaptionsAndEmptyTheSharedEdit) {
    choose(main->mSettingsAltFormulae);
    EXPECT_TRUE(main->mSettingsAltFormulae->isChecked());
    EXPECT_EQ(main->laPreyGrowth->text(), "Prey growth rate (α)");
    EXPECT_EQ(main->laPredatorDeath->text(), "Predator death rate (γ)");
    EXPECT_EQ(main->laPredation->text(), "Predation death rate (β)");
    EXPECT_EQ(main->laPredatorGrowth->text(), "Predation efficiency rate (ε)");
    EXPECT_EQ(main->laPredatorGrowth->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // One edit serves d in the first formulation and ε in the other. A number typed for one does
    // not mean the same for the other, so each toggle empties it: here the sample's 0.028, further
    // down the 0.5.
    EXPECT_EQ(main->edPredatorGrowthRate->text(), "");

    main->edPredatorGrowthRate->setText("0.5");
    choose(main->mSettingsAltFormulae);
    EXPECT_FALSE(main->mSettingsAltFormulae->isChecked());
    EXPECT_EQ(main->laPreyGrowth->text(), "Prey growth rate (a)");
    EXPECT_EQ(main->laPredatorDeath->text(), "Predator death rate (c)");
    EXPECT_EQ(main->laPredation->text(), "Predation death rate (b)");
    EXPECT_EQ(main->laPredatorGrowth->text(), "Predation growth rate (d)");
    // Back in the first formulation the label must have the application's default text colour
    // again, not a fixed black, which a dark colour scheme would not use.
    EXPECT_EQ(main->laPredatorGrowth->palette().color(QPalette::WindowText),
              QApplication::palette(main->laPredatorGrowth).color(QPalette::WindowText));
    EXPECT_EQ(main->edPredatorGrowthRate->text(), "");
}

TEST_F(Shell, SampleUnchecksAlternateFormulaeWithoutTheirHandler) {
    choose(main->mSettingsAltFormulae);
    choose(main->mFileSample);
    EXPECT_FALSE(main->mSettingsAltFormulae->isChecked());
    // Sample fills the shared edit with d = 0.028, so its caption and colour must go back as well;
    // left at ε they would misname the number.
    EXPECT_EQ(main->laPredatorGrowth->text(), "Predation growth rate (d)");
    EXPECT_EQ(main->laPredatorGrowth->palette().color(QPalette::WindowText),
              QApplication::palette(main->laPredatorGrowth).color(QPalette::WindowText));
    // The other three keep their Greek symbols until the setting is toggled again.
    EXPECT_EQ(main->laPreyGrowth->text(), "Prey growth rate (α)");
    EXPECT_EQ(main->laPredatorDeath->text(), "Predator death rate (γ)");
    EXPECT_EQ(main->laPredation->text(), "Predation death rate (β)");
    expectSampleSet(*main, "0.55", "0.84", "0.028", "0.026");
}

TEST_F(Shell, SampleWritesFractionsInTheUsersLocale) {
    LocaleScope german{QLocale(QLocale::German, QLocale::Germany)};
    choose(main->mFileSample);
    expectSampleSet(*main, "0,55", "0,84", "0,028", "0,026");
    // Writing the comma is half of it: Start has to read "0,55" back under the same locale. A
    // field it could not read would show up as a dialog or a state other than Running.
    main->btStart->click();
    EXPECT_EQ(runState(), "Running");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Shell, PictureTemplatesAreNeverVisible) {
    main->show();
    // The window must really be on screen, since otherwise isVisible() would be false for the
    // pictures whatever their own state.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    main->btStart->click();
    tickToEnd();
    choose(main->mFileNew);
    EXPECT_FALSE(main->imgPrey->isVisible());
    EXPECT_FALSE(main->imgPredator->isVisible());
    EXPECT_FALSE(main->imgPrey->pixmap().isNull());
    // The pixmaps keep the design size of 40 x 40 and 60 x 30; only the labels that hold them are
    // scaled down to logical pixels.
    EXPECT_EQ(main->imgPrey->pixmap().size(), QSize(40, 40));
    EXPECT_EQ(main->imgPredator->pixmap().size(), QSize(60, 30));
}

TEST_F(Shell, TabFollowsTheDesignedOrderAndSkipsHiddenControls) {
    // Keyboard focus needs an active window. Without one, focusWidget() can be null and the walk
    // below would dereference it.
    ASSERT_TRUE(showActive());
    // Starts from Start each time, so two walks can be compared, and sends each Tab to whichever
    // widget has the focus by then. Twelve presses give thirteen names, the starting one included.
    const auto walk = [&] {
        main->btStart->setFocus();
        QStringList order{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        return order;
    };
    const QStringList designed{"btStart",          "btGraph",
                               "edPreyName",       "edPrey",
                               "edPreyGrowthRate", "edPredatorName",
                               "edPredator",       "edPredatorDeathRate",
                               "edPredationRate",  "edPredatorGrowthRate",
                               "edEndTime"};
    const QStringList withCapacity = designed + QStringList{"edPreyCarryingCapacity"};
    // The designed order has eleven stops, so the twelfth name shows the wrap back to Start. With
    // the capacity field there are twelve stops, and the cut at twelve leaves the wrap out.
    EXPECT_EQ(walk().mid(0, 12), designed + QStringList{"btStart"});
    choose(main->mSettingsLogistic);
    EXPECT_EQ(walk().mid(0, 12), withCapacity);
}

TEST_F(Shell, EveryControlOfThePanelTellsAScreenReaderWhatItIs) {
    const std::pair<QWidget*, const char*> controls[] = {
        {main->edPreyName, "Prey species name"},
        {main->edPrey, "Initial prey population (N0), individuals"},
        {main->edPreyGrowthRate, "Prey growth rate (a), per year"},
        {main->edPreyCarryingCapacity, "Carrying capacity (K), individuals"},
        {main->edPredatorName, "Predator species name"},
        {main->edPredator, "Initial predator population (P0), individuals"},
        {main->edPredatorDeathRate, "Predator death rate (c), per year"},
        {main->edPredationRate, "Predation death rate (b), per year"},
        {main->edPredatorGrowthRate, "Predation growth rate (d), per year"},
        {main->edEndTime, "Time period, years"},
        {main->edSimTime, "Time t, simulated years"},
        {main->edSimPrey, "Prey N"},
        {main->edSimPreyDiff, "Prey ΔN, change over the past year"},
        {main->edSimPredator, "Predator P"},
        {main->edSimPredatorDiff, "Predator ΔP, change over the past year"},
        {main->btStart, "Start"},
        {main->btPause, "Pause"},
        {main->btGraph, "Graph"},
    };
    for (const auto& [control, name] : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        // A missing interface is recorded without ending the test, so the remaining controls are
        // still checked; the condition below then keeps the null pointer from being used.
        EXPECT_NE(accessible, nullptr);
        if (accessible) {
            EXPECT_EQ(accessible->text(QAccessible::Name), name);
        }
    }
    main->btStart->click();
    // Calls the timer's handler directly for one tick, without waiting out the interval. The first
    // tick shows the starting population, 35, which must be the accessible value while the label
    // stays the name.
    main->tiBacteriaTimer(&main->tiLV);
    QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(main->edSimPrey);
    ASSERT_NE(readout, nullptr);
    EXPECT_EQ(readout->text(QAccessible::Value), "35");
}

TEST_F(Shell, ClosingTheMainWindowEndsTheEventLoopWithTheGraphWindowOpen) {
    endProgramWhenClosed(main.get());
    main->show();
    main->btGraph->click();
    // The open graph window is the point of the test: Qt's rule of quitting with the last closed
    // window would not end the loop while it is still there.
    ASSERT_TRUE(graph->isVisible());
    // A zero timer fires only once exec() is running, so Exit is chosen inside the loop it has to
    // end.
    QTimer::singleShot(0, main.get(), [&] { choose(main->mFileExit); });
    // A hang fails, not blocks; the window's end takes the timer along, so no later test's
    // event loop meets it.
    QTimer::singleShot(5000, main.get(), [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(main->isVisible());
    // This flag belongs to the application, not to the window, so it is put back to Qt's default
    // of true for the tests that follow.
    QApplication::setQuitOnLastWindowClosed(true);
}

// Has to differ from 0 and 1, the statuses with which a command ends the loop, or a closed program
// could pass for a running one.
constexpr int kStillRunning = 42; // the status of an event loop no command ended

// Cancel in the question whether to save a changed lesson keeps the window, and the program.
TEST_F(Shell, ClosingWithAChangedLessonKeptLeavesTheProgramRunning) {
    endProgramWhenClosed(main.get());
    QTemporaryDir folder;
    const QString file = folder.filePath("kept.fvl");
    dialogs.answers = {file};
    // Saving gives the window a lesson file to compare with; the edit after it makes the lesson
    // changed, and that is what makes closing ask.
    choose(main->mFileSaveAs);
    main->edPrey->setText("40");
    main->show();
    dialogs.saveChoices = {DialogService::SaveChoice::Cancel};
    QTimer::singleShot(0, main.get(), [&] { main->close(); });
    // If Cancel were ignored, closing would end the loop before this fires and exec() would not
    // return 42.
    QTimer::singleShot(200, main.get(), [] { QCoreApplication::exit(kStillRunning); });
    EXPECT_EQ(QCoreApplication::exec(), kStillRunning);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(dialogs.shown.back().kind, "ask save");
    QApplication::setQuitOnLastWindowClosed(true);
}

// The standard error report: Quit ends the program with a failure status, Continue goes on.
struct ReportAnswer {
    const char* name;
    DialogService::ErrorChoice choice;
    int status; // of the event loop
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const ReportAnswer& a, std::ostream* os) {
    *os << a.name;
}

// Joins the window fixture with GoogleTest's parameter access, so one test body can use both the
// window and GetParam().
class ErrorReport : public WindowsTest, public ::testing::WithParamInterface<ReportAnswer> {};

TEST_P(ErrorReport, AnswerDecidesWhetherTheEventLoopEnds) {
    main->show();
    // Prey alone grows until the run overflows: an error inside the program.
    main->edPredator->setText("0");
    // Leaves little room below the largest double, about 1.8e308, and with no predators nothing
    // holds the growth back.
    main->edPrey->setText("1e300");
    main->edPreyGrowthRate->setText("100");
    dialogs.reportChoices = {GetParam().choice};
    QTimer::singleShot(0, main.get(), [&] { main->btGraph->click(); });
    // After Continue the loop goes on until this ends it; a hang fails, not blocks.
    QTimer::singleShot(200, main.get(), [] { QCoreApplication::exit(kStillRunning); });
    EXPECT_EQ(QCoreApplication::exec(), GetParam().status);
    EXPECT_EQ(dialogs.take(), "Floating point overflow");
    // The queue is empty only if the report really asked and took the answer queued above.
    EXPECT_TRUE(dialogs.reportChoices.empty());
}

// The last argument turns each row's name into the suffix of the test's name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, ErrorReport,
    ::testing::Values(ReportAnswer{"Quit", DialogService::ErrorChoice::Quit, 1},
                      ReportAnswer{"Continue", DialogService::ErrorChoice::Continue,
                                   kStillRunning}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
