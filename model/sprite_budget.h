// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// How the animated field shares its sprites between the species.

constexpr double kSpriteBudget = 500;

struct SpriteCounts {
    qint32 prey;
    qint32 predator;
};

// One sprite per animal below the budget; at or above it the 500 sprites shared in
// proportion to the two maxima (the quotient 500 / total formed first), whole parts.
// Throws FloatingPointError when the sum of the maxima overflows.
SpriteCounts spriteBudget(double PreyMax, double PredatorMax);

// Whether the initial value, and the smallest value unless it is below 0.1, show as at least
// one of `count` sprites of a species whose largest value is `max` (> 0).
bool showsAsSprites(qint32 count, double initial, double smallest, double max);

// How many of `count` sprites stand for `value`: Round(count × (value / max)), 0 when max is
// not above 0, never outside 0 to count.
qint32 spriteTarget(qint32 count, double value, double max);
