// SPDX-License-Identifier: GPL-3.0-or-later
// The animated field on controls of its own, without the main window.

#include "field_animation.h"
#include "numbers.h"
#include "sprite_budget.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

class Field : public ::testing::Test {
protected:
    QWidget parent;
    QFrame* field = new QFrame(&parent);
    QLabel* preyPicture = new QLabel(&parent);
    QLabel* predatorPicture = new QLabel(&parent);
    QLineEdit* time = new QLineEdit(&parent);
    QLineEdit* prey = new QLineEdit(&parent);
    QLineEdit* predator = new QLineEdit(&parent);
    QLineEdit* preyChange = new QLineEdit(&parent);
    QLineEdit* predatorChange = new QLineEdit(&parent);
    QTimer timer;
    FieldAnimation animation{
        {field, preyPicture, predatorPicture, time, prey, predator, preyChange, predatorChange},
        timer};

    Field() {
        parent.resize(1200, 700);
        field->setGeometry(0, 0, 900, 600);
        preyPicture->resize(40, 30);
        predatorPicture->resize(60, 40);
    }

    int visibleSprites() const {
        int n = 0;
        const auto* sprites = field->findChild<SpriteField*>();
        for (const Species species : {Species::Prey, Species::Predator})
            for (const Sprite& sprite : sprites->sprites(species))
                n += sprite.shown ? 1 : 0;
        return n;
    }
};

// A run of three years at two samples a year: the ticks show the samples of whole years, each
// with its year, its change from the year before and its share of the sprites, and then say
// that the run is over. The field plays what it was given even when the series change later,
// as a Graph click during a run changes them.
TEST_F(Field, TicksShowOneSampleAYearOfTheRunItWasGiven) {
    TSimulationValues preys{10, 11, 20, 21, 5, 6, 8};
    TSimulationValues predators{4, 4, 4, 4, 4, 4, 4};
    animation.takePlan({.PreyMax = 20, .PredatorMax = 4, .counts = {20, 4}, .error = {}});
    animation.play(preys, predators, 6, 3);
    preys.assign(7, 1000);

    struct Year {
        std::size_t sample;
        const char *time, *prey, *change;
        int sprites; // prey and predators
    };
    const Year years[] = {{0, "", "10", "", 10 + 4},
                          {2, "1", "20", "10", 20 + 4},
                          {4, "2", "5", "-15", 5 + 4},
                          {6, "3", "8", "", 8 + 4}}; // the last year shows no change
    for (const Year& year : years) {
        EXPECT_EQ(animation.tick(0), year.sample);
        EXPECT_EQ(time->text(), year.time) << year.sample;
        EXPECT_EQ(prey->text(), year.prey) << year.sample;
        EXPECT_EQ(preyChange->text(), year.change) << year.sample;
        EXPECT_EQ(predator->text(), "4") << year.sample;
        EXPECT_EQ(visibleSprites(), year.sprites) << year.sample;
    }
    EXPECT_EQ(timer.interval(), 1) << "the first tick sets the interval, never below 1 ms";
    EXPECT_EQ(animation.tick(1000), std::nullopt);
    animation.hideSprites();
    EXPECT_EQ(visibleSprites(), 0);
}

} // namespace
