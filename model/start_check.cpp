// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_check.h"

#include <QCoreApplication>

namespace {

// The translation context of Start's messages.
struct StartCheck {
    Q_DECLARE_TR_FUNCTIONS(StartCheck)
};

} // namespace

QString initialPopulationsError(const ParameterSet& p) {
    // Exactly 0 passes, as it means an absent species; 0.5 is refused.
    if ((p.Prey0 != 0 && p.Prey0 < 1) || (p.Predator0 != 0 && p.Predator0 < 1))
        return StartCheck::tr(
            "Initial number of animals must be >= 1 for proper graphical simulation");
    return {};
}

SpritePlan planSprites(const ParameterSet& p, const TSimulationValues& Preys,
                       const TSimulationValues& Predators) {
    SpritePlan plan;
    double preyMin = 0;
    double predatorMin = 0;
    // An absent species keeps a maximum of 0 and so takes no share of the budget.
    if (p.Prey0 > 0) {
        plan.PreyMax = SeriesMax(Preys);
        preyMin = SeriesMin(Preys);
    }
    if (p.Predator0 > 0) {
        plan.PredatorMax = SeriesMax(Predators);
        predatorMin = SeriesMin(Predators);
    }
    // Needs both maxima, because the share of one species depends on the sum of the two.
    plan.counts = spriteBudget(plan.PreyMax, plan.PredatorMax);
    // Both species are checked before the verdict; either failing gives the same message.
    const bool preyFails =
        p.Prey0 > 0 && !showsAsSprites(plan.counts.prey, p.Prey0, preyMin, plan.PreyMax);
    // The test for presence comes first, so showsAsSprites does not divide by the zero maximum of
    // an absent species.
    const bool predatorFails = p.Predator0 > 0 && !showsAsSprites(plan.counts.predator, p.Predator0,
                                                                  predatorMin, plan.PredatorMax);
    if (preyFails || predatorFails)
        plan.error = StartCheck::tr("To many animals for proper graphical simulation");
    // The maxima and counts are filled in even when there is an error, so the caller must look at
    // error first.
    return plan;
}
