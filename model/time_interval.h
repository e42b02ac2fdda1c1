// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// The real time one simulated year takes on screen, in milliseconds, and its text in the
// input box, in seconds.

// The box's default answer: the interval in seconds, in the general format.
QString timeIntervalText(qint32 milliseconds);

// The answer typed into the box, in seconds, as milliseconds: Round(seconds × 1000),
// saturated at the bounds of a 32-bit integer. Throws ConversionError for a text that is not
// a number, FloatingPointError where the product fails or is NaN.
qint32 timeIntervalFromText(const QString& seconds);
