// SPDX-License-Identifier: GPL-3.0-or-later
#include "explore_numbers.h"

#include "parameters.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Maps each slider number to its field in a parameter set, and slider positions to values and
// back. A range is first proposed around the current value, widened when a value falls outside it,
// and then used by both conversions, which must be given the same range to agree. The functions
// keep no state between calls. This struct supplies the translation context for the captions.
struct ExplorePanel {
    Q_DECLARE_TR_FUNCTIONS(ExplorePanel)
};

bool isPopulation(ExploreNumber number) {
    return number == ExploreNumber::N0 || number == ExploreNumber::P0;
}

// Returns a reference, so one switch serves both reading and writing. Years is not a double field
// and would end up at Predator0, so callers must handle it first.
double& field(ParameterSet& p, ExploreNumber number) {
    switch (number) {
    case ExploreNumber::a:
        return p.PreyGrowthRate;
    case ExploreNumber::b:
        return p.PredationRate;
    case ExploreNumber::c:
        return p.PredatorDeathRate;
    case ExploreNumber::d:
        return p.PredatorGrowthRate;
    case ExploreNumber::e:
        return p.PredationEfficiency;
    case ExploreNumber::K:
        return p.CarryingCapacity;
    case ExploreNumber::h:
        return p.HandlingTime;
    case ExploreNumber::qN:
        return p.PreyHarvestRate;
    case ExploreNumber::qP:
        return p.PredatorHarvestRate;
    case ExploreNumber::N0:
        return p.Prey0;
    case ExploreNumber::P0:
    case ExploreNumber::Years:
        break;
    }
    return p.Predator0;
}

// Three significant digits.
double rounded(double value) {
    // Zero, negative, infinite and NaN values have no usable logarithm and pass through unchanged.
    if (!(value > 0) || !std::isfinite(value))
        return value;
    // For 1234 the factor is 0.1, giving 123 and then 1230; for 0.04567 it is 10000, giving 457
    // and then 0.0457.
    const double digits = std::pow(10.0, 2 - std::floor(std::log10(value)));
    return std::round(value * digits) / digits;
}

} // namespace

std::vector<ExploreNumber> exploreNumbers(const ParameterSet& p) {
    using enum ExploreNumber;
    // The fourth place holds either e or d, never both. The order matters beyond display: the
    // panel compares this list with its rows to decide whether their widgets can stay.
    std::vector<ExploreNumber> numbers{a, b, c, p.AlternateFormulae ? e : d};
    if (p.LogisticGrowth)
        numbers.push_back(K);
    if (p.SaturatingPredation)
        numbers.push_back(h);
    if (p.Harvesting)
        numbers.insert(numbers.end(), {qN, qP});
    numbers.insert(numbers.end(), {N0, P0, Years});
    return numbers;
}

double exploreValue(const ParameterSet& parameters, ExploreNumber number) {
    if (number == ExploreNumber::Years)
        return parameters.Years;
    // The cast only lets field() take the set; the value is read and nothing is written.
    return field(const_cast<ParameterSet&>(parameters), number);
}

// The set is taken by value, so the caller's own copy stays as it was.
ParameterSet withExploreValue(ParameterSet parameters, ExploreNumber number, double value) {
    if (number == ExploreNumber::Years)
        parameters.Years = static_cast<qint32>(
            std::clamp(std::round(value), double{kMinYears}, double{kMaxYears}));
    else
        field(parameters, number) = value;
    return parameters;
}

QString exploreCaption(ExploreNumber number) {
    switch (number) {
    case ExploreNumber::a:
        return ExplorePanel::tr("Prey growth rate (a)");
    case ExploreNumber::b:
        return ExplorePanel::tr("Predation death rate (b)");
    case ExploreNumber::c:
        return ExplorePanel::tr("Predator death rate (c)");
    case ExploreNumber::d:
        return ExplorePanel::tr("Predator growth rate (d)");
    case ExploreNumber::e:
        return ExplorePanel::tr("Predation efficiency (ε)");
    case ExploreNumber::K:
        return ExplorePanel::tr("Carrying capacity (K)");
    case ExploreNumber::h:
        return ExplorePanel::tr("Handling time (h)");
    case ExploreNumber::qN:
        return ExplorePanel::tr("Prey harvest rate (q_N)");
    case ExploreNumber::qP:
        return ExplorePanel::tr("Predator harvest rate (q_P)");
    case ExploreNumber::N0:
        return ExplorePanel::tr("Initial prey (N0)");
    case ExploreNumber::P0:
        return ExplorePanel::tr("Initial predators (P0)");
    case ExploreNumber::Years:
        break;
    }
    return ExplorePanel::tr("Period (years)");
}

ExploreRange proposedRange(ExploreNumber number, double value) {
    // The upper end is at least 100: 10 years gives 100, while 300 years gives 1200.
    if (number == ExploreNumber::Years)
        return {double{kMinYears}, std::clamp(4 * value, 100.0, double{kMaxYears}), false, true};
    // Starting at 0 rules out a logarithmic scale. A population of 30 gets 0 to 120, and one of 0
    // gets 0 to 100.
    if (isPopulation(number))
        return {0, value > 0 ? rounded(4 * value) : 100, false, false};
    // A logarithmic range needs a positive low end, hence the test. A rate of 0.05 gets 0.005 to
    // 0.5.
    if (value > 0 && std::isfinite(value))
        return {rounded(value / 10), rounded(value * 10), true, false};
    // A rate of 0 (no harvest, no handling): from 0 up to 1 a year.
    return {0, 1, false, false};
}

ExploreRange widenedRange(const ExploreRange& range, double value) {
    ExploreRange wider = range;
    if (!std::isfinite(value))
        return wider;
    // Half the span in logarithmic terms is its square root: with 0.01 to 1 and a value of 5, the
    // span is 100 and the new high end is 5 * 10 = 50.
    if (range.logarithmic && value > 0) {
        const double span = range.high / range.low;
        if (value < range.low)
            wider.low = rounded(value / std::sqrt(span));
        if (value > range.high)
            wider.high = rounded(value * std::sqrt(span));
        return wider;
    }
    // Linear ranges go half a span past the value: 0 to 100 with 150 becomes 0 to 200. The low end
    // stops at 0, or at the shortest period for years.
    const double span = range.high - range.low;
    if (value < range.low)
        wider.low = std::max(range.whole ? double{kMinYears} : 0.0, value - span / 2);
    if (value > range.high)
        wider.high = value + span / 2;
    if (range.whole)
        wider.high = std::min(std::round(wider.high), double{kMaxYears});
    else
        wider.high = rounded(wider.high);
    // A value of 0 in a logarithmic range takes the linear path and brings the low end to 0, where
    // no ratio can be formed, so the scale turns linear.
    if (wider.logarithmic && !(wider.low > 0))
        wider.logarithmic = false;
    return wider;
}

double valueAtPosition(const ExploreRange& range, int position) {
    const double t = std::clamp(position, 0, kSliderSteps) / double{kSliderSteps};
    const double value = range.logarithmic ? range.low * std::pow(range.high / range.low, t)
                                           : range.low + (range.high - range.low) * t;
    // The ends return the limits themselves, without rounding. In between, position 500 of a
    // logarithmic 0.01 to 1 gives 0.1.
    if (position <= 0)
        return range.low;
    if (position >= kSliderSteps)
        return range.high;
    return range.whole ? std::round(value) : rounded(value);
}

// Inverse of valueAtPosition up to rounding: 30 in a linear 0 to 120 lands on 250. Values outside
// the range land on the nearer end.
int positionOfValue(const ExploreRange& range, double value) {
    double t = 0;
    if (range.logarithmic)
        t = value > 0 ? std::log(value / range.low) / std::log(range.high / range.low) : 0;
    else if (range.high > range.low)
        t = (value - range.low) / (range.high - range.low);
    // A logarithmic range with equal ends divides by log(1) = 0; the result falls back to the left
    // end.
    if (!std::isfinite(t))
        t = 0;
    return static_cast<int>(std::lround(std::clamp(t, 0.0, 1.0) * kSliderSteps));
}
