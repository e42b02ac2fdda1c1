// SPDX-License-Identifier: GPL-3.0-or-later
// Observed counts and fitting, as the main window takes part in them: the graph window's
// commands to load and paste observations in the File menu, before Exit; the observations kept
// in the lesson; "Use fitted values" writing the fitted numbers into the panel's edits.

#include "edit_panel.h"
#include "fvl_graph.h"
#include "fvl_main.h"
#include "lesson_commands.h"
#include "lesson_panel.h"

#include <QAction>
#include <QMenu>

void TfFvl::connectObservations() {
    graph_.whenMade([this](TfFvlG& graph) {
        auto* line = new QAction(this);
        line->setSeparator(true);
        mFile->insertActions(mFileExit,
                             {graph.acLoadObservations, graph.acPasteObservations, line});
        graph.onObservationsChanged = [this](const core::Observations& observed) {
            lessons_->setObservations(observed);
        };
        graph.onUseFitted = [this](const ParameterSet& fitted) { useFittedValues(fitted); };
    });
    // The File menu holds the graph window's commands: opened before the window was made, it
    // makes it first.
    connect(mFile, &QMenu::aboutToShow, this, [this] { graph_.get(); });
    lessons_->onObservations = [this](const core::Observations& observed) {
        if (TfFvlG* graph = graph_.get())
            graph->setObservations(observed);
    };
}

void TfFvl::useFittedValues(const ParameterSet& s) {
    // Each number in the user's locale with the digits that read back as the same double, so
    // that Graph then draws the fitted run itself.
    std::vector<std::pair<PanelEdit, double>> values{
        {PanelEdit::Prey, s.Prey0},
        {PanelEdit::Predator, s.Predator0},
        {PanelEdit::PreyGrowthRate, s.PreyGrowthRate},
        {PanelEdit::PredationRate, s.PredationRate},
        {PanelEdit::PredatorDeathRate, s.PredatorDeathRate},
        {PanelEdit::PredatorGrowthRate,
         s.AlternateFormulae ? s.PredationEfficiency : s.PredatorGrowthRate}};
    if (s.LogisticGrowth)
        values.emplace_back(PanelEdit::PreyCarryingCapacity, s.CarryingCapacity);
    if (s.SaturatingPredation)
        values.emplace_back(PanelEdit::HandlingTime, s.HandlingTime);
    if (s.Harvesting) {
        values.emplace_back(PanelEdit::PreyHarvestRate, s.PreyHarvestRate);
        values.emplace_back(PanelEdit::PredatorHarvestRate, s.PredatorHarvestRate);
    }
    for (const auto& [edit, value] : values)
        panel_->setText(edit, editText(value));
    panelEdited();
}
