// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parameters.h"

#include <QString>

#include <utility>
#include <vector>

// The sample set, hare and lynx, as File > Sample writes it into the panel: one text for each
// edit it fills, in the user's locale, in the order the panel is filled. The carrying capacity
// is left as it stands; both model settings are off.
std::vector<std::pair<PanelEdit, QString>> sampleTexts();
