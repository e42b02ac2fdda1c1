// SPDX-License-Identifier: GPL-3.0-or-later
#include "seeds_panel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kProposedRuns = 1000;
constexpr int kMostRuns = 10000;
// About as many rows as the plot has pixel columns: the band and the medians need no more.
constexpr qint32 kRows = 960;

} // namespace

// The Close button has the reject role, so it hides the dialog and the chosen number of runs stays
// for the next showing.
SeedsPanel::SeedsPanel(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Many seeds"));
    auto* form = new QFormLayout;
    seRuns = new QSpinBox(this);
    seRuns->setRange(2, kMostRuns);
    seRuns->setSingleStep(100);
    seRuns->setValue(kProposedRuns);
    stFirstSeed = new QLabel(this);
    form->addRow(tr("&Runs:"), seRuns);
    form->addRow(tr("From seed:"), stFirstSeed);
    auto* buttons = new QDialogButtonBox(this);
    btRun = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    btRun->setDefault(true);
    buttons->addButton(QDialogButtonBox::Close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    // onRun is looked up at each click, so the owner may set it after construction. The request is
    // built then too, from the values last given to setRun.
    connect(btRun, &QPushButton::clicked, this, [this] {
        if (onRun)
            onRun(request());
    });
    connect(seRuns, &QSpinBox::valueChanged, this, [this] { updateRunCaption(); });
    // setValue ran before the signal was connected, so the first caption is set here.
    updateRunCaption();
}

void SeedsPanel::setRun(const ParameterSet& parameters, qint32 Steps, quint64 firstSeed) {
    parameters_ = parameters;
    Steps_ = Steps;
    firstSeed_ = firstSeed;
    stFirstSeed->setText(QString::number(firstSeed));
}

void SeedsPanel::updateRunCaption() {
    btRun->setText(tr("&Run %1 seeds").arg(seRuns->value()));
}

// Samples per row are Steps_ divided by kRows, rounded up, so the rows stay near 960 at most:
// 10000 steps give 10959 / 960 = 11. Zero steps would give 0, which is raised to 1.
core::SeedsRequest SeedsPanel::request() const {
    return {.parameters = modelParameters(parameters_),
            .Steps = Steps_,
            .firstSeed = firstSeed_,
            .seeds = seRuns->value(),
            .samplesPerRow = std::max(1, (Steps_ + kRows - 1) / kRows)};
}
