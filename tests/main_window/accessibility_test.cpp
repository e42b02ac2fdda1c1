// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears: the edits by the captions they stand under, and the capacity
// edit only while it shows. (The readouts' changes during a run reach a screen reader through
// the desktop's accessibility bus, which the end-to-end test of AT-SPI listens to.)

#include "windows_fixture.h"

#include <QAccessible>

namespace {

using ScreenReader = WindowsTest;

// A control without an interface yields a readable placeholder instead of a null access, and the
// failed comparison then shows what was wrong.
QString nameOf(QWidget* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible == nullptr ? QString("no interface") : accessible->text(QAccessible::Name);
}

// The steps run on one window and build on each other, so their order matters: Sample shows its
// mixed captions only because the alternate formulae were on just before it.
TEST_F(ScreenReader, TheFormulaEditsAreAnnouncedByTheCaptionsAboveThem) {
    struct Names {
        const char* setting;
        const char* a;
        const char* c;
        const char* b;
        const char* d;
    };
    // Asks for the names anew at each step, in the order a, c, b, d that Names and the expected
    // lists share.
    const auto heard = [&] {
        return QStringList{nameOf(main->edPreyGrowthRate), nameOf(main->edPredatorDeathRate),
                           nameOf(main->edPredationRate), nameOf(main->edPredatorGrowthRate)};
    };
    // The setting is a toggle. Sample has already switched it off, so the next choice turns it on
    // again and the last one off; another step in between would reverse the meaning of those that
    // follow.
    const Names steps[] = {
        {"start-up", "Prey growth rate (a), per year", "Predator death rate (c), per year",
         "Predation death rate (b), per year", "Predation growth rate (d), per year"},
        {"alternate formulae on", "Prey growth rate (α), per year",
         "Predator death rate (γ), per year", "Predation death rate (β), per year",
         "Predation efficiency rate (ε), per year"},
        // Sample turns the setting off and writes only the d caption back.
        {"Sample", "Prey growth rate (α), per year", "Predator death rate (γ), per year",
         "Predation death rate (β), per year", "Predation growth rate (d), per year"},
        {"alternate formulae on again", "Prey growth rate (α), per year",
         "Predator death rate (γ), per year", "Predation death rate (β), per year",
         "Predation efficiency rate (ε), per year"},
        {"alternate formulae off", "Prey growth rate (a), per year",
         "Predator death rate (c), per year", "Predation death rate (b), per year",
         "Predation growth rate (d), per year"},
    };
    for (const Names& step : steps) {
        SCOPED_TRACE(step.setting);
        const QString setting = step.setting;
        // The start-up row matches neither branch and checks the window before anything has been
        // chosen.
        if (setting.startsWith("alternate"))
            choose(main->mSettingsAltFormulae);
        else if (setting == "Sample")
            choose(main->mFileSample);
        EXPECT_EQ(heard(), (QStringList{step.a, step.c, step.b, step.d}));
        // Each name is what the caption and the unit beside the edit read.
        EXPECT_EQ(nameOf(main->edPredatorGrowthRate),
                  main->laPredatorGrowth->text() + ", " + main->laPredatorGrowthRateUnit->text());
    }
}

// Exactly one label is expected, and it is compared as an object, not by its text, so a caption
// that merely reads the same would not pass.
TEST_F(ScreenReader, EachEditIsLabelledByItsCaption) {
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(main->edPredatorGrowthRate);
    ASSERT_NE(edit, nullptr);
    const auto labels = edit->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->object(), main->laPredatorGrowth);
}

TEST_F(ScreenReader, TheCapacityEditIsAnnouncedOnlyWhileItShows) {
    main->show();
    // Until the window is on screen its controls all count as invisible, and the checks for hidden
    // ones would pass for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    // Reads the state a screen reader is given, not the widget's own visibility; a control without
    // an interface counts as not shown.
    const auto shown = [&](QWidget* control) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        return accessible != nullptr && !accessible->state().invisible;
    };
    EXPECT_FALSE(shown(main->edPreyCarryingCapacity));
    EXPECT_FALSE(shown(main->laPreyCarryingCapacity));
    // The counterpart to the two checks above: an ordinary edit is reported as visible, so the
    // capacity edit is hidden by its setting and not by the window.
    EXPECT_TRUE(shown(main->edPrey));
    choose(main->mSettingsLogistic);
    EXPECT_TRUE(shown(main->edPreyCarryingCapacity));
    EXPECT_EQ(nameOf(main->edPreyCarryingCapacity), "Carrying capacity (K), individuals");
    // Choosing the same item again switches the logistic setting off, and the edit has to
    // disappear for the screen reader as well.
    choose(main->mSettingsLogistic);
    EXPECT_FALSE(shown(main->edPreyCarryingCapacity));
}

TEST_F(ScreenReader, EveryWindowIsAnnouncedAsAWindowByItsTitle) {
    main->btGraph->click();
    // The casts give the three window classes one common type, which the braced list needs. The
    // help window is not opened by this test, so its role and name must not depend on its having
    // been shown.
    for (QWidget* window : {static_cast<QWidget*>(main.get()), static_cast<QWidget*>(graph.get()),
                            static_cast<QWidget*>(help.get())}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Window);
        EXPECT_EQ(accessible->text(QAccessible::Name), window->windowTitle());
    }
    // A dialog stays a dialog, a control a control.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(graph->btClose)->role(), QAccessible::Button);
}

} // namespace
