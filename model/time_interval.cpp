// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_interval.h"

#include "fp_checks.h"
#include "numbers.h"

// Converts milliseconds to a text in seconds and back; dividing by 1000.0, not 1000, keeps 1500 as
// 1.5.
QString timeIntervalText(qint32 milliseconds) {
    return generalFormat(milliseconds / 1000.0);
}

qint32 timeIntervalFromText(const QString& seconds) {
    return roundToInt32Saturated(fp::mul(textToFloat(seconds), 1000));
}
