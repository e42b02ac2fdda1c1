// SPDX-License-Identifier: GPL-3.0-or-later
// "Apply to the panel" of the graph window's Explore panel: its numbers into the edits.

#include "explore_numbers.h"
#include "fvl_graph.h"
#include "fvl_main.h"
#include "lesson_panel.h"

namespace {

PanelEdit editOf(ExploreNumber number) {
    switch (number) {
    case ExploreNumber::a:
        return PanelEdit::PreyGrowthRate;
    case ExploreNumber::b:
        return PanelEdit::PredationRate;
    case ExploreNumber::c:
        return PanelEdit::PredatorDeathRate;
    case ExploreNumber::d:
    case ExploreNumber::e: // the same edit, captioned ε with the alternate formulae
        return PanelEdit::PredatorGrowthRate;
    case ExploreNumber::K:
        return PanelEdit::PreyCarryingCapacity;
    case ExploreNumber::h:
        return PanelEdit::HandlingTime;
    case ExploreNumber::qN:
        return PanelEdit::PreyHarvestRate;
    case ExploreNumber::qP:
        return PanelEdit::PredatorHarvestRate;
    case ExploreNumber::N0:
        return PanelEdit::Prey;
    case ExploreNumber::P0:
        return PanelEdit::Predator;
    case ExploreNumber::Years:
        break;
    }
    return PanelEdit::EndTime;
}

} // namespace

void TfFvl::applyExplored(const ParameterSet& parameters,
                          const std::vector<ExploreNumber>& numbers) {
    for (const ExploreNumber number : numbers) {
        const double value = exploreValue(parameters, number);
        // The period is a whole number of years; every other number as many digits as give
        // back the same double.
        panel_->setText(editOf(number), number == ExploreNumber::Years
                                            ? QString::number(parameters.Years)
                                            : editText(value));
    }
    panelEdited();
}
