// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_source.h"

// splitmix64: a full-period 64-bit generator with good statistics.
std::uint64_t RandomSource::next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int RandomSource::below(int n) {
    if (n < 1)
        return 0;
    // Rejection keeps every value of the range equally likely.
    const auto range = static_cast<std::uint64_t>(n);
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t value;
    do {
        value = next();
    } while (value >= limit);
    return static_cast<int>(value % range);
}
