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

void TfFvl::showSprites(TAnimalImages& images, qint32 shown, qint32 target, bool prey) {
    for (qint32 k = shown + 1; k <= target; ++k) {
        QLabel* sprite = images[static_cast<std::size_t>(k - 1)];
        placeSprite(sprite, prey);
        sprite->show();
    }
    for (qint32 k = shown; k > target; --k)
        images[static_cast<std::size_t>(k - 1)]->hide();
}

void TfFvl::tiBacteriaTimer(QObject*) {
    if (StepIndex > Run.steps || StepIndex < 0) {
        endRun();
        return;
    }
    const auto i = static_cast<std::size_t>(StepIndex);
    const double prey = Run.preys[i];
    const double predator = Run.predators[i];
    edSimPrey->setText(roundedText(prey));
    edSimPredator->setText(roundedText(predator));
    if (i == 0) {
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
    showSprites(PreyImages, std::min(PreyShown, static_cast<qint32>(PreyImages.size())), preyTarget,
                true);
    showSprites(PredatorImages, std::min(PredatorShown, static_cast<qint32>(PredatorImages.size())),
                predatorTarget, false);
    PreyShown = preyTarget;
    PredatorShown = predatorTarget;
    PreyLast = prey;
    PredatorLast = predator;
    showStochasticNote(i);
    StepIndex += Run.stride;
}
