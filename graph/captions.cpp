#include "captions.h"

#include "numbers.h"

QString graphTitle(const QString& PreyName, const QString& PredatorName, double Prey0,
                   double Predator0) {
    const QString prey = PreyName == u"prey" ? QStringLiteral("sample prey") : PreyName;
    const QString predator =
        PredatorName == u"predator" ? QStringLiteral("sample predator") : PredatorName;
    QString title = QStringLiteral("Predator-prey model: ");
    if (Prey0 == 0)
        title += predator + QStringLiteral(" (no prey).");
    else if (Predator0 == 0)
        title += prey + QStringLiteral(" (no predator).");
    else
        title += predator + QStringLiteral(" and ") + prey + u'.';
    return title;
}

QString parameterLine(bool AlternateFormulae, bool LogisticGrowth, double PreyGrowthRate,
                      double PredationRate, double PredatorDeathRate, double PredatorGrowthRate,
                      double PredationEfficiency, double CarryingCapacity) {
    QString line = QStringLiteral("Lotka-Volterra values:  ");
    if (AlternateFormulae)
        line += QStringLiteral("α=") + generalFormat(PreyGrowthRate) + QStringLiteral("  β=") +
                generalFormat(PredationRate) + QStringLiteral("  γ=") +
                generalFormat(PredatorDeathRate) + QStringLiteral("  ε=") +
                generalFormat(PredationEfficiency);
    else
        line += QStringLiteral("a=") + generalFormat(PreyGrowthRate) + QStringLiteral("  b=") +
                generalFormat(PredationRate) + QStringLiteral("  c=") +
                generalFormat(PredatorDeathRate) + QStringLiteral("  d=") +
                generalFormat(PredatorGrowthRate);
    if (LogisticGrowth)
        line += QStringLiteral("  (prey carrying capacity K = ") + generalFormat(CarryingCapacity) +
                u')';
    return line;
}
