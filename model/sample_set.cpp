// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_set.h"

#include "numbers.h"

#include <QCoreApplication>

namespace {

// The sample's species, named in the user's language.
struct SampleSet {
    Q_DECLARE_TR_FUNCTIONS(SampleSet)
};

// The rates of the sample, per year.
constexpr double kPreyGrowthRate = 0.55;
constexpr double kPredatorDeathRate = 0.84;
constexpr double kPredatorGrowthRate = 0.028;
// In the classic predator-prey equations these rates balance at 0.84 / 0.028 = 30 prey and 0.55 /
// 0.026, about 21, predators, so a start of 35 and 5 lies off the balance and the populations
// cycle.
constexpr double kPredationRate = 0.026;

} // namespace

// The rates pass through generalFormat to get the locale's decimal point; the whole numbers have
// none and stand as plain literals.
std::vector<std::pair<PanelEdit, QString>> sampleTexts() {
    return {
        {PanelEdit::PreyName, SampleSet::tr("hare")},
        {PanelEdit::PredatorName, SampleSet::tr("lynx")},
        {PanelEdit::Prey, QStringLiteral("35")},
        {PanelEdit::PreyGrowthRate, generalFormat(kPreyGrowthRate)},
        {PanelEdit::Predator, QStringLiteral("5")},
        {PanelEdit::PredatorDeathRate, generalFormat(kPredatorDeathRate)},
        {PanelEdit::PredatorGrowthRate, generalFormat(kPredatorGrowthRate)},
        {PanelEdit::PredationRate, generalFormat(kPredationRate)},
        {PanelEdit::EndTime, QStringLiteral("20")},
    };
}
