// SPDX-License-Identifier: GPL-3.0-or-later
// Settings > Saturating predation and Harvesting in the main window: their edits under the
// field, shown while the setting is on, in the tab order after the panel and named for a
// screen reader; their rules; the run they ask for; Sample and lessons setting them.

#include "integrator.h"
#include "windows_fixture.h"

#include <QLineEdit>

namespace {

class AddedModels : public WindowsTest {
protected:
    // The edit a screen reader announces by this caption.
    QLineEdit* edit(const QString& caption) const {
        for (QLineEdit* e : main->centralwidget->findChildren<QLineEdit*>())
            if (e->accessibleName().startsWith(caption))
                return e;
        ADD_FAILURE() << "no edit named " << caption.toStdString();
        return main->edPrey;
    }
    // The control Tab moves to from `from`.
    static QWidget* nextTabStop(QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        while (next != from && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    }
};

TEST_F(AddedModels, EditsShowWhileTheirSettingIsOnAndFollowThePanelInTheTabOrder) {
    main->show();
    QLineEdit* handling = edit("Handling time (h), years per prey");
    QLineEdit* preyHarvest = edit("Prey harvest (qN), per year");
    QLineEdit* predatorHarvest = edit("Predator harvest (qP), per year");
    const int designedHeight = main->height();
    EXPECT_FALSE(handling->isVisible() || preyHarvest->isVisible() || predatorHarvest->isVisible());

    choose(main->mSettingsSaturating);
    EXPECT_TRUE(handling->isVisible());
    EXPECT_FALSE(preyHarvest->isVisible());
    EXPECT_GT(main->height(), designedHeight);
    choose(main->mSettingsHarvesting);
    EXPECT_TRUE(preyHarvest->isVisible() && predatorHarvest->isVisible());
    EXPECT_EQ(nextTabStop(main->edPreyCarryingCapacity), handling);
    EXPECT_EQ(nextTabStop(handling), preyHarvest);
    EXPECT_EQ(nextTabStop(preyHarvest), predatorHarvest);

    // File > Sample is the designed model again, at the designed size.
    choose(main->mFileSample);
    EXPECT_FALSE(main->mSettingsSaturating->isChecked() || main->mSettingsHarvesting->isChecked());
    EXPECT_FALSE(handling->isVisible() || preyHarvest->isVisible());
    EXPECT_EQ(main->height(), designedHeight);
}

TEST_F(AddedModels, ANegativeRateIsRefusedOnItsEdit) {
    ASSERT_TRUE(showActive());
    choose(main->mSettingsHarvesting);
    edit("Predator harvest (qP)")->setText("-0.1");
    main->btStart->click();
    EXPECT_EQ(dialogs.take(), "Predator harvest rate must not be negative!");
    EXPECT_EQ(QApplication::focusWidget(), edit("Predator harvest (qP)"));
}

TEST_F(AddedModels, ATypoIsNamedByTheEditsCaption) {
    ASSERT_TRUE(showActive());
    choose(main->mSettingsSaturating);
    edit("Handling time (h)")->setText("0.2x");
    main->btGraph->click();
    EXPECT_EQ(dialogs.take(),
              "Handling time (h): \"0.2x\" is not a number. Write a number like 0.5.");
    EXPECT_EQ(QApplication::focusWidget(), edit("Handling time (h)"));
}

// Graph runs the model the edits ask for: the sample with saturating predation and harvest,
// set up here from the numbers themselves.
TEST_F(AddedModels, GraphRunsTheModelOfTheEdits) {
    choose(main->mSettingsSaturating);
    choose(main->mSettingsHarvesting);
    edit("Handling time (h)")->setText("0.25");
    edit("Prey harvest (qN)")->setText("0.1");
    edit("Predator harvest (qP)")->setText("0.05");
    main->btGraph->click();
    ASSERT_EQ(dialogs.take(), "");
    const ParameterSet expected{.Prey0 = 35,
                                .Predator0 = 5,
                                .PreyGrowthRate = 0.55,
                                .PredationRate = 0.026,
                                .PredatorDeathRate = 0.84,
                                .PredatorGrowthRate = 0.028,
                                .Years = 20,
                                .SaturatingPredation = true,
                                .Harvesting = true,
                                .HandlingTime = 0.25,
                                .PreyHarvestRate = 0.1,
                                .PredatorHarvestRate = 0.05};
    TSimulationValues t, n, p;
    RunModel(expected, 4800, t, n, p);
    EXPECT_EQ(state.Preys(), n);
    EXPECT_EQ(state.Predators(), p);
    TSimulationValues designed;
    RunModel(false, 35, 5, 0, 0.55, 0.026, 0.84, 0.028, 0, 4800, 20, t, designed, p);
    EXPECT_NE(state.Preys(), designed);
}

} // namespace
