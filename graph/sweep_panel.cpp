// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweep_panel.h"

#include "errors.h"
#include "numbers.h"
#include "sweep_plot.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Turns the user's entries into a core::SweepRequest over one model parameter. setRun() stores the
// run and fills the parameter list, then proposeRange() writes a range around the stored value, as
// it does again whenever another parameter is picked. On Run, request() reads and checks the
// edits: a valid sweep goes to onRun, a refused one shows its reason in stProblem. Until setRun()
// has filled the list, proposeRange() and request() return early.
constexpr int kProposedValues = 51;

} // namespace

SweepPanel::SweepPanel(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Sweep a parameter"));
    auto* form = new QFormLayout;
    cbParameter = new QComboBox(this);
    edFrom = new QLineEdit(this);
    edTo = new QLineEdit(this);
    seValues = new QSpinBox(this);
    seValues->setRange(2, 1001);
    seValues->setValue(kProposedValues);
    edTransient = new QLineEdit(this);
    form->addRow(tr("&Parameter:"), cbParameter);
    form->addRow(tr("&From:"), edFrom);
    form->addRow(tr("&To:"), edTo);
    form->addRow(tr("&Values:"), seValues);
    form->addRow(tr("&Leave out the first (years):"), edTransient);
    stProblem = new QLabel(this);
    stProblem->setWordWrap(true);
    stProblem->hide();
    auto* buttons = new QDialogButtonBox(this);
    btRun = buttons->addButton(tr("&Run"), QDialogButtonBox::AcceptRole);
    btRun->setDefault(true);
    buttons->addButton(QDialogButtonBox::Close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(stProblem);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    // Only the click is connected, not the box's accepted signal, so Run leaves the panel open. A
    // valid sweep comes with an empty problem, which clears and hides the label.
    connect(btRun, &QPushButton::clicked, this, [this] {
        QString problem;
        const auto sweep = request(problem);
        stProblem->setText(problem);
        stProblem->setVisible(!sweep);
        if (sweep && onRun)
            onRun(*sweep);
    });
    connect(cbParameter, &QComboBox::currentIndexChanged, this, [this] { proposeRange(); });
}

void SweepPanel::setRun(const ParameterSet& parameters, qint32 Steps) {
    const bool sameModel = cbParameter->count() > 0 &&
                           sweepableParameters(parameters) == sweepableParameters(parameters_);
    const bool sameRun = sameModel && parameters == parameters_;
    parameters_ = parameters;
    // Stored before the early return, so that a new step count reaches request() even when the
    // parameters are unchanged.
    Steps_ = Steps;
    // The same run again leaves the edits alone: a range the user typed survives the call.
    if (sameRun)
        return;
    const QVariant chosen = cbParameter->currentData();
    {
        // Clearing and refilling change the current index, which would run proposeRange() on a
        // half-filled list. It is called once below instead.
        const QSignalBlocker blocker(cbParameter);
        cbParameter->clear();
        for (const core::SweptParameter p : sweepableParameters(parameters))
            cbParameter->addItem(sweptParameterName(p), static_cast<int>(p));
        // With logistic growth, the carrying capacity first: the paradox of enrichment.
        const int preferred = cbParameter->findData(
            chosen.isValid() ? chosen.toInt()
                             : static_cast<int>(core::SweptParameter::CarryingCapacity));
        // A choice the new formulation lacks gives -1, and the list stays on its first item.
        if (preferred >= 0)
            cbParameter->setCurrentIndex(preferred);
    }
    edTransient->setText(generalFormat(parameters.Years / 2.0));
    proposeRange();
}

void SweepPanel::proposeRange() {
    if (cbParameter->currentIndex() < 0)
        return;
    const auto p = static_cast<core::SweptParameter>(cbParameter->currentData().toInt());
    const double value = sweptValue(parameters_, p);
    // A value of 0.4 proposes 0.2 to 0.8. Halving and doubling 0 would give an empty range, so 0
    // or less proposes 0 to 1.
    const double from = value > 0 ? value / 2 : 0;
    const double to = value > 0 ? value * 2 : 1;
    edFrom->setText(generalFormat(from));
    edTo->setText(generalFormat(to));
}

std::optional<core::SweepRequest> SweepPanel::request(QString& problem) const {
    if (cbParameter->currentIndex() < 0)
        return std::nullopt;
    core::SweepRequest sweep{
        .base = modelParameters(parameters_),
        .parameter = static_cast<core::SweptParameter>(cbParameter->currentData().toInt()),
        .values = seValues->value(),
        .Steps = Steps_};
    try {
        sweep.from = textToFloat(edFrom->text());
        sweep.to = textToFloat(edTo->text());
        sweep.transient = textToFloat(edTransient->text());
    } catch (const ConversionError& error) {
        problem = error.message();
        return std::nullopt;
    }
    // A range from 2 to 2 is refused too, since a sweep needs two different ends.
    if (!(std::isfinite(sweep.from) && std::isfinite(sweep.to) && sweep.from < sweep.to)) {
        problem = tr("The range needs a first value below the last.");
        return std::nullopt;
    }
    // Negated rather than written as < 0, so that NaN is refused as well.
    if (!(sweep.transient >= 0)) {
        problem = tr("The years left out cannot be negative.");
        return std::nullopt;
    }
    return sweep;
}
