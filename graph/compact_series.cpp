// SPDX-License-Identifier: GPL-3.0-or-later
#include "compact_series.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Packs a series as rounded step counts and stores the differences between those counts, so
// rounding errors do not add up along it. The constructor does not check its values; holds tells
// beforehand, as NaN fails both comparisons and infinity the second.
bool CompactSeries::holds(const double* values, std::size_t count) {
    bool ok = true;
    for (std::size_t i = 0; i < count; ++i)
        ok &= values[i] >= 0 && values[i] <= std::numeric_limits<double>::max();
    return ok;
}

CompactSeries::CompactSeries(const double* values, std::size_t count) : count_(count) {
    for (std::size_t i = 0; i < count; ++i)
        largest_ = std::max(largest_, values[i]);
    unit_ = largest_ / kSteps;
    bytes_.reserve(count + count / 8 + 3);
    int previous = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // A series of zeros would divide 0 by 0, so its steps are set to 0.
        const int step =
            largest_ > 0 ? static_cast<int>(std::lround(values[i] / largest_ * kSteps)) : 0;
        const int change = step - previous;
        // -128 is the escape mark, so a single byte carries -127 to 127: 1000 to 1100 takes one
        // byte, 1000 to 1128 three.
        if (i > 0 && change > kEscape && change <= 127) {
            bytes_.push_back(static_cast<std::uint8_t>(static_cast<std::int8_t>(change)));
        } else {
            bytes_.push_back(static_cast<std::uint8_t>(kEscape));
            bytes_.push_back(static_cast<std::uint8_t>(step & 0xff));
            bytes_.push_back(static_cast<std::uint8_t>(step >> 8));
        }
        previous = step;
    }
    bytes_.shrink_to_fit();
}
