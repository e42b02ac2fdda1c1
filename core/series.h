// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace core {

// One series of a run: a value per sample, sample 0 being the initial state.
using Series = std::vector<double>;

} // namespace core
