// SPDX-License-Identifier: GPL-3.0-or-later
// Start, Stop and Pause of the animated field.

#include "button_captions.h"
#include "fvl_main.h"
#include "start_check.h"
#include "stochastic_commands.h"

#include <algorithm>

void TfFvl::btStartClick(QObject*) {
    if (btStart->text() != caption::start()) {
        endRun();
        return;
    }

    if (!readPanel())
        return;
    const QString error = initialPopulationsError(parameters_);
    if (error.isEmpty()) {
        field_->forgetLastShown();
        if (stochastic_->isOn()) {
            // Plays the run with playRun once it is computed.
            stochastic_->start(parameters_, Steps,
                               [this, parameters = parameters_](const StochasticRun& run) {
                                   playStochasticRun(parameters, run);
                               });
            return;
        }
        // A run of centuries comes in later: Start is greyed until it does, and File > New
        // drops it.
        startPending_ = true;
        runModel(
            [this, parameters = parameters_, steps = Steps] {
                if (!startPending_)
                    return;
                startPending_ = false;
                btStart->setEnabled(true);
                parameters_ = parameters;
                Steps = steps;
                playRun(parameters_, {});
            },
            [this] {
                if (!startPending_)
                    return;
                startPending_ = false;
                btStart->setEnabled(true);
            });
        if (startPending_)
            btStart->setEnabled(false);
        return;
    }
    playRun(parameters_, error);
}

void TfFvl::playRun(const ParameterSet& parameters, QString error) {
    if (error.isEmpty()) {
        const SpritePlan plan = planSprites(parameters, Preys(), Predators());
        field_->takePlan(plan);
        error = plan.error;
    }
    if (!error.isEmpty()) {
        // The exclamation mark is the language's own: some set it apart, some open with one.
        dialogs_.error(tr("Graphics problem"),
                       tr("%1!", "a refused Start: its message, exclaimed").arg(error));
        return;
    }

    field_->play(Preys(), Predators(), Steps, parameters_.Years);
    tiLV.start();
    runEnded_ = false;
    btStart->setText(caption::stop());
    btPause->setText(caption::pause());
    btPause->setEnabled(true);
}

void TfFvl::playStochasticRun(const ParameterSet& parameters, const StochasticRun& run) {
    // A run that stopped early plays its whole years.
    const qint32 stride = std::max(Steps / std::max(parameters_.Years, 1), 1);
    const auto reached = static_cast<qint32>(run.Times.size()) - 1;
    if (run.end == StochasticEnd::EventBound) {
        if (reached < stride)
            return;
        parameters_.Years = reached / stride;
        Steps = parameters_.Years * stride;
    }
    const auto samples = static_cast<std::ptrdiff_t>(Steps) + 1;
    seriesRun_.reset(); // the series hold no Euler run from here on
    series_ = std::make_shared<const PlotRun>(
        PlotRun{parameters,
                Steps,
                {run.Times.begin(), run.Times.begin() + samples},
                {run.Preys.begin(), run.Preys.begin() + samples},
                {run.Predators.begin(), run.Predators.begin() + samples}});
    playRun(parameters, {});
    if (tiLV.isActive())
        stochastic_->noteRun(Times(), Preys(), Predators(), parameters_.PreyName,
                             parameters_.PredatorName);
}

// Stop, and the tick after the last sample: the run is Ended until File > New or Sample, or
// until the user changes an edit of the panel.
void TfFvl::endRun() {
    tiLV.stop();
    runEnded_ = true;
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

// The tick of the animated field: one simulated year of the run on screen.
void TfFvl::tiBacteriaTimer(QObject*) {
    const std::optional<std::size_t> shown = field_->tick(TimeInterval);
    if (!shown) {
        endRun();
        return;
    }
    stochastic_->showNote(*shown, Times(), parameters_.PreyName, parameters_.PredatorName);
}

void TfFvl::panelEdited() {
    if (!runEnded_)
        return;
    runEnded_ = false;
    btStart->setEnabled(true);
}
