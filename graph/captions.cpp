#include "captions.h"

#include "numbers.h"

QString graphTitle(const ParameterSet& p) {
    const QString prey = p.PreyName == u"prey" ? QStringLiteral("sample prey") : p.PreyName;
    const QString predator =
        p.PredatorName == u"predator" ? QStringLiteral("sample predator") : p.PredatorName;
    QString title = QStringLiteral("Predator-prey model: ");
    if (p.Prey0 == 0)
        title += predator + QStringLiteral(" (no prey).");
    else if (p.Predator0 == 0)
        title += prey + QStringLiteral(" (no predator).");
    else
        title += predator + QStringLiteral(" and ") + prey + u'.';
    return title;
}

QString parameterLine(const ParameterSet& p) {
    return QStringLiteral("Lotka-Volterra values:  ") + parameterValues(p);
}

QString parameterValues(const ParameterSet& p) {
    QString line;
    if (p.AlternateFormulae)
        line += QStringLiteral("α=") + generalFormat(p.PreyGrowthRate) + QStringLiteral("  β=") +
                generalFormat(p.PredationRate) + QStringLiteral("  γ=") +
                generalFormat(p.PredatorDeathRate) + QStringLiteral("  ε=") +
                generalFormat(p.PredationEfficiency);
    else
        line += QStringLiteral("a=") + generalFormat(p.PreyGrowthRate) + QStringLiteral("  b=") +
                generalFormat(p.PredationRate) + QStringLiteral("  c=") +
                generalFormat(p.PredatorDeathRate) + QStringLiteral("  d=") +
                generalFormat(p.PredatorGrowthRate);
    if (p.LogisticGrowth)
        line += QStringLiteral("  (prey carrying capacity K = ") +
                generalFormat(p.CarryingCapacity) + u')';
    return line;
}
