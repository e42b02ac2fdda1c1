// SPDX-License-Identifier: GPL-3.0-or-later
#include "drift_text.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace {

// Puts a computed drift into a translated sentence, with numbers in the user's locale; percentages
// carry three significant digits, so 12.345 loses its last two. The kind of drift picks the
// sentence.
QString percent(double value, bool sign) {
    const QString digits = QLocale().toString(value, 'g', 3);
    return sign && value > 0 ? QLocale().positiveSign() + digits : digits;
}

} // namespace

QString driftStatement(const Drift& drift) {
    // The sign of the drift goes into the direction word and only its size into the percentage:
    // -0.25 reads as 25 % inwards. Zero counts as outwards. Passing all texts to one arg call
    // fills the placeholders in a single pass.
    if (drift.kind == DriftKind::ConservedQuantity)
        return QCoreApplication::translate(
                   "DriftText",
                   "H, a quantity the exact model keeps constant along each orbit, is %1 at the "
                   "start of the Euler run and %2 at its end, and %3 at the equilibrium: the "
                   "Euler orbit has moved %4 % of its distance from the equilibrium %5.")
            .arg(QLocale().toString(drift.start, 'g', 6), QLocale().toString(drift.end, 'g', 6),
                 QLocale().toString(drift.equilibrium, 'g', 6),
                 percent(100 * std::abs(drift.value), false),
                 drift.value >= 0 ? QCoreApplication::translate("DriftText", "outwards")
                                  : QCoreApplication::translate("DriftText", "inwards"));
    return QCoreApplication::translate("DriftText",
                                       "The accurate solution and the Euler run differ by at "
                                       "most %1 % of the accurate value.")
        .arg(percent(drift.value, false));
}
