// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_description.h"

#include "equilibrium.h"
#include "numbers.h"
#include "side_by_side.h"

#include <QCoreApplication>

#include <cmath>

namespace {

struct PlotDescription {
    Q_DECLARE_TR_FUNCTIONS(PlotDescription)
};

// One decimal at most; a value too large for tenths is written as it is.
QString oneDecimal(double value) {
    return std::fabs(value) < 1e15 ? generalFormat(std::round(value * 10) / 10)
                                   : generalFormat(value);
}

// The samples a series' description names: its highest and its lowest, each at the first
// sample that reads as it does.
struct Extremes {
    std::size_t highest = 0;
    std::size_t lowest = 0;
};

Extremes extremesOf(const TSimulationValues& values) {
    Extremes e;
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (values[i] > values[e.highest])
            e.highest = i;
        if (values[i] < values[e.lowest])
            e.lowest = i;
    }
    // The year named is the first at which the value reads as it is shown: a run that
    // drifts reaches its highest again and again, a little higher each time.
    const auto shown = [](double v) { return std::fabs(v) < 1e15 ? std::round(v * 10) / 10 : v; };
    // Two values that read alike lie less than 0.1 apart, give or take a rounding: those 0.2
    // or more apart are passed over without rounding them (infinities are compared).
    const auto firstShownAs = [&](std::size_t at) {
        const double value = values[at];
        const double reads = shown(value);
        for (std::size_t i = 0; i < at; ++i)
            if (!(std::fabs(values[i] - value) >= 0.2) && shown(values[i]) == reads)
                return i;
        return at;
    };
    e.highest = firstShownAs(e.highest);
    e.lowest = firstShownAs(e.lowest);
    return e;
}

// "starts at 35, highest 68.5 in year 2.1, lowest 11.9 in year 6.8" as the sentence's
// arguments 2 to 6.
QString described(const QString& sentence, const QString& name, const TSimulationValues& times,
                  const TSimulationValues& values, const Extremes& e) {
    const auto year = [&times](std::size_t i) {
        return i < times.size() ? oneDecimal(times[i]) : QString();
    };
    return sentence.arg(name, oneDecimal(values.front()), oneDecimal(values[e.highest]),
                        year(e.highest), oneDecimal(values[e.lowest]), year(e.lowest));
}

} // namespace

QString plotDescription(const QString& PreyName, const QString& PredatorName, qint32 Years,
                        const TSimulationValues& Times, const TSimulationValues& Preys,
                        const TSimulationValues& Predators) {
    QStringList sentences{
        PlotDescription::tr("Both populations against time over %1 years.").arg(Years)};
    // Both series searched side by side where they are long.
    const bool prey = !PreyName.isEmpty() && !Preys.empty();
    const bool predators = !PredatorName.isEmpty() && !Predators.empty();
    Extremes extremes[2];
    eachSideBySide(2, Preys.size() >= kSideBySideSamples, [&](std::size_t k) {
        if (k == 0 ? prey : predators)
            extremes[k] = extremesOf(k == 0 ? Preys : Predators);
    });
    if (prey)
        sentences << described(PlotDescription::tr("Prey %1, in blue: starts at %2, highest %3 "
                                                   "in year %4, lowest %5 in year %6."),
                               PreyName, Times, Preys, extremes[0]);
    if (predators)
        sentences << described(PlotDescription::tr("Predator %1, in red: starts at %2, highest "
                                                   "%3 in year %4, lowest %5 in year %6."),
                               PredatorName, Times, Predators, extremes[1]);
    return sentences.join(u' ');
}

QString phasePlaneDescription(const ParameterSet& parameters) {
    if (!(parameters.Prey0 > 0 && parameters.Predator0 > 0))
        return {};
    const auto point = equilibrium(parameters);
    if (!point)
        return {};
    if (point->kind == Equilibrium::Kind::PreyOnly)
        return PlotDescription::tr("In the phase plane the predators die out and the prey "
                                   "settle at their carrying capacity, N = %1.")
            .arg(oneDecimal(point->N));
    QString text = PlotDescription::tr("In the phase plane the equilibrium lies at "
                                       "N* = %1, P* = %2.")
                       .arg(oneDecimal(point->N), oneDecimal(point->P));
    if (!usesAddedModels(parameters))
        return text;
    switch (point->stability) {
    case Stability::Stable:
        text += u' ' + PlotDescription::tr("It is stable: the oscillations die away.");
        break;
    case Stability::Neutral:
        text += u' ' + PlotDescription::tr("The orbits close around it.");
        break;
    case Stability::Unstable:
        text += u' ' + PlotDescription::tr("It is unstable: the orbits approach a limit cycle.");
        break;
    }
    if (const auto K = criticalCapacity(parameters))
        text += u' ' + PlotDescription::tr("The equilibrium gives way to a limit cycle above a "
                                           "carrying capacity of %1.")
                           .arg(oneDecimal(*K));
    return text;
}
