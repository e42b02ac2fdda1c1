// SPDX-License-Identifier: GPL-3.0-or-later
// Start, Stop and Pause of the animated field, and the sprites a run is given.

#include "button_captions.h"
#include "fvl_main.h"
#include "start_check.h"

#include <QLabel>

#include <algorithm>

void TfFvl::btStartClick(QObject*) {
    if (btStart->text() != caption::start()) {
        endRun();
        return;
    }

    QString error;
    ReadParameters(*panel_, PreyName, PredatorName, Prey0, Predator0, CarryingCapacity,
                   PreyGrowthRate, PredationRate, PredatorDeathRate, PredatorGrowthRate,
                   PredationEfficiency, Years, error);
    const ParameterSet parameters = parameterSet();
    if (error.isEmpty())
        error = initialPopulationsError(parameters);
    if (error.isEmpty()) {
        Steps = stepsForYears(Years);
        PreyLast = 0;
        PredatorLast = 0;
        if (mSettingsStochastic->isChecked()) {
            startStochasticRun(parameters); // plays the run with playRun once it is computed
            return;
        }
        runModel(parameters);
    }
    playRun(parameters, error);
}

void TfFvl::playRun(const ParameterSet& parameters, QString error) {
    if (error.isEmpty()) {
        const SpritePlan plan = planSprites(parameters, Preys, Predators);
        PreyMax = plan.PreyMax;
        PredatorMax = plan.PredatorMax;
        PreyImageCount = plan.counts.prey;
        PredatorImageCount = plan.counts.predator;
        error = plan.error;
    }
    if (!error.isEmpty()) {
        dialogs_.error(tr("Graphics problem"), error + u'!');
        return;
    }

    destroySprites();
    createSprites(PreyImages, PreyImageCount, imgPrey);
    createSprites(PredatorImages, PredatorImageCount, imgPredator);
    Run = playbackOf(Preys, Predators, Steps, Years);

    StepIndex = 0;
    PreyShown = 0;
    PredatorShown = 0;
    tiLV.start();
    btStart->setText(caption::stop());
    btPause->setText(caption::pause());
    btPause->setEnabled(true);
}

TfFvl::RunPlayback TfFvl::playbackOf(const TSimulationValues& preys,
                                     const TSimulationValues& predators, qint32 steps,
                                     qint32 years) {
    RunPlayback run;
    run.steps = steps;
    run.stride = std::max(steps / std::max(years, 1), 1);
    for (qint64 i = 0; i <= steps; i += run.stride) {
        run.preys.push_back(preys[static_cast<std::size_t>(i)]);
        run.predators.push_back(predators[static_cast<std::size_t>(i)]);
    }
    return run;
}

// Stop, and the tick after the last sample: the run is Ended until File > New or Sample.
void TfFvl::endRun() {
    tiLV.stop();
    btStart->setText(caption::start());
    btStart->setEnabled(false);
    btPause->setText(caption::pause());
    btPause->setEnabled(false);
}

void TfFvl::btPauseClick(QObject*) {
    if (btPause->text() == caption::pause()) {
        tiLV.stop();
        btPause->setText(caption::resume());
    } else {
        tiLV.start();
        btPause->setText(caption::pause());
    }
}

// --- Sprites -------------------------------------------------------------------------------

void TfFvl::hideSprites() {
    for (QLabel* sprite : PreyImages)
        sprite->hide();
    for (QLabel* sprite : PredatorImages)
        sprite->hide();
}

void TfFvl::destroySprites() {
    for (TAnimalImages* images : {&PreyImages, &PredatorImages}) {
        for (QLabel* sprite : *images)
            delete sprite;
        images->clear();
    }
}

void TfFvl::createSprites(TAnimalImages& images, qint32 count, const QLabel* tmpl) {
    images.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (qint32 i = 0; i < count; ++i) {
        auto* sprite = new QLabel;
        sprite->setParent(centralwidget);
        sprite->resize(tmpl->width(), tmpl->height());
        sprite->setPixmap(tmpl->pixmap());
        sprite->setScaledContents(true);
        sprite->hide();
        images.push_back(sprite);
    }
}
