// SPDX-License-Identifier: GPL-3.0-or-later
// The animated field: the sprites of a run, and the tick that shows one simulated year of it.

#include "field_animation.h"

#include "design_scale.h"
#include "numbers.h"
#include "sprite_budget.h"
#include "widget_colors.h"

#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// A timer interval of 0 would tick on every pass of the event loop and a negative one not at
// all: the animation never runs faster than one year a millisecond.
int timerInterval(qint32 milliseconds) {
    return std::max(milliseconds, 1);
}

} // namespace

FieldAnimation::FieldAnimation(const Controls& controls, QTimer& timer)
    : controls_(controls), timer_(timer),
      sprites_(new SpriteField(controls.field, controls.preyPicture, controls.predatorPicture)) {}

void FieldAnimation::takePlan(const SpritePlan& plan) {
    PreyMax = plan.PreyMax;
    PredatorMax = plan.PredatorMax;
    PreyImageCount = plan.counts.prey;
    PredatorImageCount = plan.counts.predator;
}

void FieldAnimation::play(const TSimulationValues& preys, const TSimulationValues& predators,
                          qint32 steps, qint32 years) {
    sprites_->makeSprites(PreyImageCount, PredatorImageCount);
    Run = playbackOf(preys, predators, steps, years);
    StepIndex = 0;
    PreyShown = 0;
    PredatorShown = 0;
}

FieldAnimation::RunPlayback FieldAnimation::playbackOf(const TSimulationValues& preys,
                                                       const TSimulationValues& predators,
                                                       qint32 steps, qint32 years) {
    RunPlayback run;
    run.steps = steps;
    run.stride = std::max(steps / std::max(years, 1), 1);
    for (qint64 i = 0; i <= steps; i += run.stride) {
        run.preys.push_back(preys[static_cast<std::size_t>(i)]);
        run.predators.push_back(predators[static_cast<std::size_t>(i)]);
    }
    return run;
}

void FieldAnimation::forgetLastShown() {
    PreyLast = 0;
    PredatorLast = 0;
}

// --- Sprites -------------------------------------------------------------------------------

void FieldAnimation::hideSprites() {
    sprites_->hideSprites();
}

void FieldAnimation::forgetSprites() {
    sprites_->forgetSprites();
}

QPoint FieldAnimation::newPlace(Species species) {
    // The placement area is reckoned in design pixels, from the field's current size.
    const bool prey = species == Species::Prey;
    const int W = design::toDesign(controls_.field->width());
    const int H = design::toDesign(controls_.field->height());
    const int left = 20 + random_.below(W - (prey ? 50 : 70));
    const int top = 80 + random_.below(H - (prey ? 60 : 50));
    return {left, top};
}

// Shows the next sprites of the species at new places, or hides the last shown, from `shown`
// visible sprites to `target`.
void FieldAnimation::showSprites(Species species, qint32 shown, qint32 target) {
    for (qint32 k = shown + 1; k <= target; ++k)
        sprites_->showSprite(species, static_cast<std::size_t>(k - 1), newPlace(species));
    for (qint32 k = shown; k > target; --k)
        sprites_->hideSprite(species, static_cast<std::size_t>(k - 1));
}

// --- The tick ------------------------------------------------------------------------------

std::optional<std::size_t> FieldAnimation::tick(qint32 timeInterval) {
    if (StepIndex > Run.steps || StepIndex < 0)
        return std::nullopt;
    // StepIndex goes by whole strides from 0: it names the stored sample StepIndex / stride.
    const auto k = static_cast<std::size_t>(StepIndex / Run.stride);
    if (k >= Run.preys.size())
        return std::nullopt;
    const double prey = Run.preys[k];
    const double predator = Run.predators[k];
    controls_.prey->setText(roundedText(prey));
    controls_.predator->setText(roundedText(predator));
    if (StepIndex == 0) {
        timer_.setInterval(timerInterval(timeInterval));
        PreyLast = prey;
        PredatorLast = predator;
    } else {
        controls_.time->setText(fixedFormat(static_cast<double>(StepIndex) / Run.stride, 0));
        const bool last = StepIndex == Run.steps;
        const double preyChange = last ? 0 : prey - PreyLast;
        const double predatorChange = last ? 0 : predator - PredatorLast;
        const auto showChange = [](QLineEdit* readout, double change) {
            readout->setText(std::fabs(change) >= 1 ? roundedText(change) : QString());
            if (readout->text().isEmpty())
                setBackgroundColor(readout, clDefault);
            else if (change > 0)
                setBackgroundColor(readout, clLime);
            else if (change < 0)
                setBackgroundColor(readout, clRed);
        };
        showChange(controls_.preyChange, preyChange);
        showChange(controls_.predatorChange, predatorChange);
    }

    // Targets never exceed the sprites that exist, whatever the counts say.
    const auto preySprites = static_cast<qint32>(sprites_->sprites(Species::Prey).size());
    const auto predatorSprites = static_cast<qint32>(sprites_->sprites(Species::Predator).size());
    const qint32 preyTarget = std::min(spriteTarget(PreyImageCount, prey, PreyMax), preySprites);
    const qint32 predatorTarget =
        std::min(spriteTarget(PredatorImageCount, predator, PredatorMax), predatorSprites);
    showSprites(Species::Prey, std::min(PreyShown, preySprites), preyTarget);
    showSprites(Species::Predator, std::min(PredatorShown, predatorSprites), predatorTarget);
    sprites_->repaintChanged();
    PreyShown = preyTarget;
    PredatorShown = predatorTarget;
    PreyLast = prey;
    PredatorLast = predator;
    const auto shown = static_cast<std::size_t>(StepIndex);
    StepIndex += Run.stride;
    return shown;
}
