// SPDX-License-Identifier: GPL-3.0-or-later
#include "captions.h"

#include "numbers.h"
#include "parameters.h"

#include <QCoreApplication>

namespace {

// Builds the graph's caption text from a ParameterSet. The title is one of three sentences, chosen
// by whether Prey0 or Predator0 is zero. The parameter line wraps the string from parameterValues,
// which grows by a term for each model option that is on. Sentences go through this struct's tr,
// while the symbols are fixed literals.
struct GraphCaptions {
    Q_DECLARE_TR_FUNCTIONS(GraphCaptions)
};

} // namespace

QString graphTitle(const ParameterSet& p) {
    // A name equal to the default one is swapped for translated wording; any other passes through
    // as it stands.
    const QString prey =
        p.PreyName == defaultPreyName() ? GraphCaptions::tr("sample prey") : p.PreyName;
    const QString predator = p.PredatorName == defaultPredatorName()
                                 ? GraphCaptions::tr("sample predator")
                                 : p.PredatorName;
    // Prey0 is tested first, so with both at zero the title names the predator and says there is
    // no prey.
    if (p.Prey0 == 0)
        return GraphCaptions::tr("Predator-prey model: %1 (no prey).").arg(predator);
    if (p.Predator0 == 0)
        return GraphCaptions::tr("Predator-prey model: %1 (no predator).").arg(prey);
    return GraphCaptions::tr("Predator-prey model: %1 and %2.").arg(predator, prey);
}

QString parameterLine(const ParameterSet& p) {
    return GraphCaptions::tr("Lotka-Volterra values:  %1").arg(parameterValues(p));
}

QString parameterValues(const ParameterSet& p) {
    QString line;
    // Both forms share their first three values; the fourth is PredationEfficiency under ε but
    // PredatorGrowthRate under d.
    if (p.AlternateFormulae)
        line = QStringLiteral("α=") + generalFormat(p.PreyGrowthRate) + QStringLiteral("  β=") +
               generalFormat(p.PredationRate) + QStringLiteral("  γ=") +
               generalFormat(p.PredatorDeathRate) + QStringLiteral("  ε=") +
               generalFormat(p.PredationEfficiency);
    else
        line = QStringLiteral("a=") + generalFormat(p.PreyGrowthRate) + QStringLiteral("  b=") +
               generalFormat(p.PredationRate) + QStringLiteral("  c=") +
               generalFormat(p.PredatorDeathRate) + QStringLiteral("  d=") +
               generalFormat(p.PredatorGrowthRate);
    if (p.SaturatingPredation)
        line += QStringLiteral("  h=") + generalFormat(p.HandlingTime);
    if (p.Harvesting)
        line += QStringLiteral("  qN=") + generalFormat(p.PreyHarvestRate) +
                QStringLiteral("  qP=") + generalFormat(p.PredatorHarvestRate);
    if (p.LogisticGrowth)
        line += GraphCaptions::tr("  (prey carrying capacity K = %1)")
                    .arg(generalFormat(p.CarryingCapacity));
    return line;
}
