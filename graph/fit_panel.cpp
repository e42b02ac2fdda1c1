// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit_panel.h"

#include "sweep_plot.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Collects what a fit needs and shows what it found, without fitting anything itself. setRun
// offers the numbers of a run as check boxes and setObserved enables Fit once there are
// observations. Each button calls a handler set by the owner, which can read chosen() and
// accurate() and then report through showResult, where a successful fit enables btUse. The boxes
// in cbFree are the panel's only record of the choice, so setRun carries their ticks over when it
// builds new ones.
FitPanel::FitPanel(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Fit to data"));
    auto* layout = new QVBoxLayout(this);

    auto* observed = new QGroupBox(tr("Observed data"), this);
    auto* observedLayout = new QVBoxLayout(observed);
    stObserved = new QLabel(observed);
    stObserved->setWordWrap(true);
    observedLayout->addWidget(stObserved);
    auto* row = new QHBoxLayout;
    btLoad = new QPushButton(tr("&Load…"), observed);
    btLoad->setToolTip(tr("Reads observed counts from a CSV file: a column t (or year), one "
                          "prey and one predator, with commas and full stops, or semicolons "
                          "and decimal commas."));
    btPaste = new QPushButton(tr("&Paste"), observed);
    btPaste->setToolTip(tr("Takes observed counts from a table copied in a spreadsheet."));
    btClear = new QPushButton(tr("C&lear"), observed);
    for (QPushButton* button : {btLoad, btPaste, btClear})
        row->addWidget(button);
    row->addStretch();
    observedLayout->addLayout(row);
    layout->addWidget(observed);

    auto* free = new QGroupBox(tr("Numbers to fit (the others are held fixed)"), this);
    freeBox_ = free;
    // Left empty for now: setRun casts this box's layout to QGridLayout and fills it.
    new QGridLayout(free);
    layout->addWidget(free);
    cbAccurateFit = new QCheckBox(tr("Fit the &accurate solution instead of the Euler run"), this);
    layout->addWidget(cbAccurateFit);

    stResult = new QLabel(this);
    stResult->setWordWrap(true);
    stResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Wrapped text could otherwise be squeezed into a tall, narrow column.
    stResult->setMinimumWidth(420);
    layout->addWidget(stResult);

    auto* buttons = new QDialogButtonBox(this);
    btFit = buttons->addButton(tr("&Fit"), QDialogButtonBox::AcceptRole);
    btFit->setDefault(true);
    btUse = buttons->addButton(tr("&Use fitted values"), QDialogButtonBox::ApplyRole);
    btUse->setEnabled(false);
    btUse->setToolTip(tr("Writes the fitted values into the main window's edits."));
    buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);
    // Close just hides the panel, so its choices are still there when it is shown again.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    // Takes a pointer to the member, not the handler itself, because the handlers are still empty
    // here. The member is read at each click, and an unset one does nothing.
    const auto forward = [this](QPushButton* button, std::function<void()> FitPanel::*handler) {
        connect(button, &QPushButton::clicked, this, [this, handler] {
            if (this->*handler)
                (this->*handler)();
        });
    };
    forward(btLoad, &FitPanel::onLoad);
    forward(btPaste, &FitPanel::onPaste);
    forward(btClear, &FitPanel::onClear);
    forward(btFit, &FitPanel::onFit);
    forward(btUse, &FitPanel::onUse);
}

// Rebuilds the boxes only when the numbers offered differ from the last ones; for a run of the
// same formulation the user's ticks are not touched. The choice of the accurate solution follows
// accurateShown on each call.
void FitPanel::setRun(const ParameterSet& parameters, bool accurateShown) {
    const std::vector<core::SweptParameter> offered = sweepableParameters(parameters);
    std::vector<core::SweptParameter> was;
    for (const auto& [p, box] : cbFree)
        if (box->isChecked())
            was.push_back(p);
    const bool first = cbFree.empty();
    std::vector<core::SweptParameter> before;
    for (const auto& entry : cbFree)
        before.push_back(entry.first);
    parameters_ = parameters;
    cbAccurateFit->setChecked(accurateShown);
    if (!first && before == offered)
        return;
    // Deleting a box also takes it out of the grid and its parent. The list is cleared directly
    // after, since its pointers are then dangling.
    for (const auto& entry : cbFree)
        delete entry.second;
    cbFree.clear();
    auto* grid = static_cast<QGridLayout*>(freeBox_->layout());
    int i = 0;
    for (const core::SweptParameter p : offered) {
        auto* box = new QCheckBox(sweptParameterName(p), freeBox_);
        // At first the rates and the initial populations; the added settings' numbers on ask.
        const bool proposed =
            p == core::SweptParameter::PreyGrowthRate || p == core::SweptParameter::PredationRate ||
            p == core::SweptParameter::PredatorDeathRate ||
            p == core::SweptParameter::PredatorGrowthRate ||
            p == core::SweptParameter::PredationEfficiency || p == core::SweptParameter::Prey0 ||
            p == core::SweptParameter::Predator0;
        // A number ticked before stays ticked. One that the last run did not offer starts as
        // proposed, while a rate the user unticked is found in before and stays unticked.
        box->setChecked(
            first ? proposed
                  : std::find(was.begin(), was.end(), p) != was.end() ||
                        (proposed && std::find(before.begin(), before.end(), p) == before.end()));
        // Three boxes to a row: the fifth, i = 4, goes to row 1, column 1.
        grid->addWidget(box, i / 3, i % 3);
        cbFree.emplace_back(p, box);
        ++i;
    }
}

// A NaN stands for a count missing in its row, so the two species are counted separately: 10 rows
// with two NaN among the preys read as 8 prey and 10 predator counts.
void FitPanel::setObserved(const core::Observations& o) {
    if (o.empty()) {
        stObserved->setText(tr("No observations yet: load a CSV file or paste a table."));
    } else {
        int prey = 0, predators = 0;
        for (std::size_t i = 0; i < o.times.size(); ++i) {
            prey += std::isnan(o.preys[i]) ? 0 : 1;
            predators += std::isnan(o.predators[i]) ? 0 : 1;
        }
        QString text =
            tr("%n rows: %1 prey and %2 predator counts", nullptr, static_cast<int>(o.times.size()))
                .arg(prey)
                .arg(predators);
        if (o.firstYear)
            text += tr(", from the year %1").arg(QString::number(*o.firstYear, 'g', 10));
        stObserved->setText(text + u'.');
    }
    btClear->setEnabled(!o.empty());
    btFit->setEnabled(!o.empty());
}

// The numbers come in the order in which sweepableParameters offered them, not in the order of
// ticking.
std::vector<core::SweptParameter> FitPanel::chosen() const {
    std::vector<core::SweptParameter> free;
    for (const auto& [p, box] : cbFree)
        if (box->isChecked())
            free.push_back(p);
    return free;
}

bool FitPanel::accurate() const {
    return cbAccurateFit->isChecked();
}

// With fitted false the text gives the reason and btUse is disabled, so values of an earlier fit
// cannot be applied under the new message.
void FitPanel::showResult(const QString& text, bool fitted) {
    stResult->setText(text);
    btUse->setEnabled(fitted);
    adjustSize();
}
