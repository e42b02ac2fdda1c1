// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_solution.h"

#include "numbers.h"

#include <QCoreApplication>

namespace {

// The translation context of the run's end messages.
struct ReferenceMessages {
    Q_DECLARE_TR_FUNCTIONS(ReferenceMessages)
};

} // namespace

// The switch has no default, and each case that has something to say returns its own text. The
// time is put in with two decimals, so an end at 12.5 years reads 12.50.
QString referenceEndMessage(ReferenceEnd end, double endTime) {
    switch (end) {
    case ReferenceEnd::Complete:
        break;
    case ReferenceEnd::OutOfRange:
        return ReferenceMessages::tr(
                   "The accurate solution ends at %1 years: its populations leave "
                   "the range of numbers the program can hold.")
            .arg(fixedFormat(endTime, 2));
    case ReferenceEnd::TooManySteps:
        return ReferenceMessages::tr(
                   "The accurate solution ends at %1 years: the populations change "
                   "too fast to follow them accurately.")
            .arg(fixedFormat(endTime, 2));
    }
    // Complete breaks out of the switch to here; the empty string tells the caller that there is
    // nothing to show.
    return {};
}
