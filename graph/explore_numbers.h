// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parameter_set.h"

#include <QString>

#include <vector>

// The numbers of a run that the Explore panel's sliders move, their ranges and scales, apart
// from any widget.

enum class ExploreNumber {
    a,  // PreyGrowthRate
    b,  // PredationRate
    c,  // PredatorDeathRate
    d,  // PredatorGrowthRate, without the alternate formulae
    e,  // PredationEfficiency, with them
    K,  // CarryingCapacity, with logistic growth
    h,  // HandlingTime, with saturating predation
    qN, // PreyHarvestRate, with harvesting
    qP, // PredatorHarvestRate, with harvesting
    N0, // Prey0
    P0, // Predator0
    Years,
};

// The numbers of the parameter set's formulation, in the panel's order: the rates, the
// settings' numbers while they are on, the initial populations and the period.
std::vector<ExploreNumber> exploreNumbers(const ParameterSet& parameters);

double exploreValue(const ParameterSet& parameters, ExploreNumber number);
// The set with the number changed; the period is rounded to whole years.
ParameterSet withExploreValue(ParameterSet parameters, ExploreNumber number, double value);

// The caption of a number's slider, which is also its accessible name.
QString exploreCaption(ExploreNumber number);

// A slider's range: from `low` to `high`, on a logarithmic scale for the rates and the
// capacity (a doubling is the same step everywhere), linear for populations and the period.
struct ExploreRange {
    double low = 0;
    double high = 1;
    bool logarithmic = false;
    bool whole = false; // whole numbers only (the period)
};

// The range proposed around a value: a tenth to ten times a rate or capacity, 0 to four times a
// population, 5 years to four times the period (at most 2000 years).
ExploreRange proposedRange(ExploreNumber number, double value);

// The range widened to take in `value`, as far again on its scale beyond it.
ExploreRange widenedRange(const ExploreRange& range, double value);

// A slider has kSliderSteps steps from low to high.
constexpr int kSliderSteps = 1000;
// The value at a slider position, rounded to three significant digits (whole years for the
// period), so that a dragged value reads as it is written.
double valueAtPosition(const ExploreRange& range, int position);
// The nearest slider position of a value, clamped to the range.
int positionOfValue(const ExploreRange& range, double value);
