// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprite_budget.h"

#include "fp_checks.h"
#include "numbers.h"

#include <algorithm>

SpriteCounts spriteBudget(double PreyMax, double PredatorMax) {
    const double total = fp::add(PreyMax, PredatorMax);
    if (total >= kSpriteBudget) {
        // Maxima of 1500 and 500 give a share of 500 / 2000 = 0.25, hence 375 and 125 sprites.
        const double share = fp::div(kSpriteBudget, total);
        return {wholePart(fp::mul(share, PreyMax)), wholePart(fp::mul(share, PredatorMax))};
    }
    return {wholePart(PreyMax), wholePart(PredatorMax)};
}

bool showsAsSprites(qint32 count, double initial, double smallest, double max) {
    return !(roundHalfEven(count * (initial / max)) < 1 ||
             (smallest >= 0.1 && roundHalfEven(count * (smallest / max)) < 1));
}

qint32 spriteTarget(qint32 count, double value, double max) {
    // Written as a negation so that a NaN maximum also gives 0.
    if (!(max > 0))
        return 0;
    const auto target = roundToInt64(count * (value / max));
    // A value that does not convert counts as 0. The upper bound is kept from going below 0, since
    // std::clamp requires its bounds in order.
    return static_cast<qint32>(std::clamp<qint64>(target.value_or(0), 0, std::max(count, 0)));
}
