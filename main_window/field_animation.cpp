// SPDX-License-Identifier: GPL-3.0-or-later
// The animated field: the sprites of a run, and the tick that shows one simulated year of it.

#include "field_animation.h"

#include "design_scale.h"
#include "numbers.h"
#include "sprite_budget.h"
#include "widget_colors.h"

#include <QLabel>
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
    : controls_(controls), timer_(timer), repaintArea_(new QWidget(controls.parent)) {
    repaintArea_->hide();
}

void FieldAnimation::takePlan(const SpritePlan& plan) {
    PreyMax = plan.PreyMax;
    PredatorMax = plan.PredatorMax;
    PreyImageCount = plan.counts.prey;
    PredatorImageCount = plan.counts.predator;
}

void FieldAnimation::play(const TSimulationValues& preys, const TSimulationValues& predators,
                          qint32 steps, qint32 years) {
    destroySprites();
    createSprites(PreyImages, PreyImageCount, controls_.preyPicture);
    createSprites(PredatorImages, PredatorImageCount, controls_.predatorPicture);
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
    for (QLabel* sprite : PreyImages)
        sprite->hide();
    for (QLabel* sprite : PredatorImages)
        sprite->hide();
}

void FieldAnimation::forgetSprites() {
    PreyImages.clear();
    PredatorImages.clear();
}

void FieldAnimation::destroySprites() {
    for (TAnimalImages* images : {&PreyImages, &PredatorImages}) {
        for (QLabel* sprite : *images)
            delete sprite;
        images->clear();
    }
}

void FieldAnimation::createSprites(TAnimalImages& images, qint32 count, const QLabel* tmpl) {
    images.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (qint32 i = 0; i < count; ++i) {
        auto* sprite = new QLabel;
        sprite->setParent(controls_.parent);
        sprite->resize(tmpl->width(), tmpl->height());
        sprite->setPixmap(tmpl->pixmap());
        sprite->setScaledContents(true);
        sprite->hide();
        images.push_back(sprite);
    }
}

void FieldAnimation::placeSprite(QLabel* sprite, bool prey) {
    // The placement area is reckoned in design pixels, from the field's current size.
    const int W = design::toDesign(controls_.field->width());
    const int H = design::toDesign(controls_.field->height());
    const int left = 20 + random_.below(W - (prey ? 50 : 70));
    const int top = 80 + random_.below(H - (prey ? 60 : 50));
    sprite->move(design::toLogical(left), design::toLogical(top));
}

// Gives the sprites a tick shows their new places (they are hidden: moving them repaints
// nothing) and returns the area of every sprite that appears or vanishes.
QRect FieldAnimation::placeSprites(TAnimalImages& images, qint32 shown, qint32 target, bool prey) {
    QRect changed;
    for (qint32 k = shown + 1; k <= target; ++k) {
        QLabel* sprite = images[static_cast<std::size_t>(k - 1)];
        placeSprite(sprite, prey);
        changed |= sprite->geometry();
    }
    for (qint32 k = shown; k > target; --k)
        changed |= images[static_cast<std::size_t>(k - 1)]->geometry();
    return changed;
}

void FieldAnimation::showSprites(TAnimalImages& images, qint32 shown, qint32 target) {
    for (qint32 k = shown + 1; k <= target; ++k)
        images[static_cast<std::size_t>(k - 1)]->show();
    for (qint32 k = shown; k > target; --k)
        images[static_cast<std::size_t>(k - 1)]->hide();
}

// Qt gathers what a window must repaint into one region, merging in the rectangle of every
// control that appears or vanishes, and then works through that region once for every control
// it touches: with hundreds of sprites that was most of a tick. A rectangle inside an area the
// window already repaints whole is merged at no cost, so the tick first marks the sprites'
// whole area: a hidden control that is shown over it and hidden again leaves it so marked.
void FieldAnimation::markForRepaint(const QRect& area) {
    if (area.isEmpty())
        return;
    repaintArea_->setGeometry(area);
    repaintArea_->show();
    repaintArea_->hide();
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
    const qint32 preyTarget = std::min(spriteTarget(PreyImageCount, prey, PreyMax),
                                       static_cast<qint32>(PreyImages.size()));
    const qint32 predatorTarget = std::min(spriteTarget(PredatorImageCount, predator, PredatorMax),
                                           static_cast<qint32>(PredatorImages.size()));
    const qint32 preyShown = std::min(PreyShown, static_cast<qint32>(PreyImages.size()));
    const qint32 predatorShown =
        std::min(PredatorShown, static_cast<qint32>(PredatorImages.size()));
    const QRect changed = placeSprites(PreyImages, preyShown, preyTarget, true) |
                          placeSprites(PredatorImages, predatorShown, predatorTarget, false);
    markForRepaint(changed);
    showSprites(PreyImages, preyShown, preyTarget);
    showSprites(PredatorImages, predatorShown, predatorTarget);
    PreyShown = preyTarget;
    PredatorShown = predatorTarget;
    PreyLast = prey;
    PredatorLast = predator;
    const auto shown = static_cast<std::size_t>(StepIndex);
    StepIndex += Run.stride;
    return shown;
}
