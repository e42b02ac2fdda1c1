// SPDX-License-Identifier: GPL-3.0-or-later
#include "die_out.h"

#include "numbers.h"

#include <QCoreApplication>

#include <algorithm>

// Scans the samples that both series share for the first one without animals, and words the result
// for the user. The time is a sample's own, not interpolated: values 5, 2, 0 at times 0, 0.5, 1
// give 1.
std::optional<double> dieOutTime(const TSimulationValues& Times, const TSimulationValues& values) {
    const std::size_t samples = std::min(Times.size(), values.size());
    // Written as a negation so that a NaN start also counts as absent.
    if (samples == 0 || !(values[0] > 0))
        return std::nullopt;
    for (std::size_t i = 1; i < samples; ++i)
        if (values[i] <= 0)
            return Times[i];
    return std::nullopt;
}

QString dieOutText(const QString& name, double years) {
    QString species = name;
    if (!species.isEmpty())
        species[0] = species[0].toUpper();
    return QCoreApplication::translate("DieOut", "%1 died out in year %2")
        .arg(species, fixedFormat(years, 1));
}
