// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The pseudo-random numbers of the sprite placement. Every process starts from the same
// fixed state: nothing seeds it from the clock.
class RandomSource {
public:
    // A number drawn uniformly from 0 to n - 1; 0 when n < 1.
    int below(int n);

private:
    std::uint64_t next();
    std::uint64_t state_ = 0x853c49e6748fea9bULL;
};
