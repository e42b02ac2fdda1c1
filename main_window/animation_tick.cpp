// SPDX-License-Identifier: GPL-3.0-or-later
// The tick of the animated field: one simulated year of the run on screen.

#include "design_scale.h"
#include "fvl_main.h"
#include "numbers.h"
#include "sprite_budget.h"
#include "widget_colors.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

// A timer interval of 0 would tick on every pass of the event loop and a negative one not at
// all: the animation never runs faster than one year a millisecond.
int timerInterval(qint32 milliseconds) {
    return std::max(milliseconds, 1);
}

} // namespace

void TfFvl::placeSprite(QLabel* sprite, bool prey) {
    // The placement area is reckoned in design pixels, from the field's current size.
    const int W = design::toDesign(shSimulation->width());
    const int H = design::toDesign(shSimulation->height());
    const int left = 20 + random_.below(W - (prey ? 50 : 70));
    const int top = 80 + random_.below(H - (prey ? 60 : 50));
    sprite->move(design::toLogical(left), design::toLogical(top));
}

// Gives the sprites a tick shows their new places (they are hidden: moving them repaints
// nothing) and returns the area of every sprite that appears or vanishes.
QRect TfFvl::placeSprites(TAnimalImages& images, qint32 shown, qint32 target, bool prey) {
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

void TfFvl::showSprites(TAnimalImages& images, qint32 shown, qint32 target) {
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
void TfFvl::markForRepaint(const QRect& area) {
    if (area.isEmpty())
        return;
    repaintArea_->setGeometry(area);
    repaintArea_->show();
    repaintArea_->hide();
}

void TfFvl::tiBacteriaTimer(QObject*) {
    if (StepIndex > Run.steps || StepIndex < 0) {
        endRun();
        return;
    }
    // StepIndex goes by whole strides from 0: it names the stored sample StepIndex / stride.
    const auto k = static_cast<std::size_t>(StepIndex / Run.stride);
    if (k >= Run.preys.size()) {
        endRun();
        return;
    }
    const double prey = Run.preys[k];
    const double predator = Run.predators[k];
    edSimPrey->setText(roundedText(prey));
    edSimPredator->setText(roundedText(predator));
    if (StepIndex == 0) {
        tiLV.setInterval(timerInterval(TimeInterval));
        PreyLast = prey;
        PredatorLast = predator;
    } else {
        edSimTime->setText(fixedFormat(static_cast<double>(StepIndex) / Run.stride, 0));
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
        showChange(edSimPreyDiff, preyChange);
        showChange(edSimPredatorDiff, predatorChange);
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
    showStochasticNote(static_cast<std::size_t>(StepIndex));
    StepIndex += Run.stride;
}
