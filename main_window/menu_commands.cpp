// SPDX-License-Identifier: GPL-3.0-or-later
// The File, Settings and Help menus of the main window.

#include "added_models.h"
#include "button_captions.h"
#include "fvl_help.h"
#include "fvl_main.h"
#include "panel_captions.h"
#include "sample_set.h"
#include "time_interval.h"
#include "version.h"
#include "widget_colors.h"

// --- File ----------------------------------------------------------------------------------

void TfFvl::FormCreate(QObject*) {
    field_->forgetSprites();
    // An empty run stands in until the first one is computed, so series_ is not null.
    series_ = std::make_shared<const PlotRun>();
    seriesRun_.reset();
    TimeInterval = 1000;
    // Loading the sample also goes through mFileNewClick, which gives the buttons and the run
    // flags their starting state.
    mFileSampleClick(mFileSample);
}

void TfFvl::mFileNewClick(QObject*) {
    edSimTime->clear();
    edSimPrey->clear();
    edSimPredator->clear();
    edSimPreyDiff->clear();
    setBackgroundColor(edSimPreyDiff, clDefault);
    edSimPredatorDiff->clear();
    setBackgroundColor(edSimPredatorDiff, clDefault);
    field_->hideSprites();
    tiLV.stop();
    runEnded_ = false;
    // A long run asked for by Start is not cancelled here: its callback in btStartClick finds the
    // flag down and returns without playing it.
    startPending_ = false;
    btStart->setText(caption::start());
    // endRun leaves Start greyed, and a pending run does too, so it has to be enabled again here.
    btStart->setEnabled(true);
    btPause->setText(caption::pause());
    btPause->setEnabled(false);
}

void TfFvl::mFileSampleClick(QObject*) {
    // The handler toggles, so it is called only when the setting is on; called otherwise, it would
    // switch logistic growth on.
    if (mSettingsLogistic->isChecked())
        mSettingsLogisticClick(mSettingsLogistic);
    mFileNewClick(mFileNew);
    for (const auto& [edit, text] : sampleTexts())
        panel_->setText(edit, text);
    captions_->setCaption(laPredatorGrowth, tr("Predation growth rate (d)"));
    setFontColor(laPredatorGrowth, clDefault);
    mSettingsAltFormulae->setChecked(false);
    addedModels_->setSettings(false, false);
}

void TfFvl::mFileExitClick(QObject*) {
    // Closing the window rather than quitting outright sends it a close event, as its own close
    // button does.
    close();
}

// --- Settings ------------------------------------------------------------------------------

void TfFvl::mSettingsLogisticClick(QObject*) {
    // The handler flips the check mark itself: the state found on entry is the old one, and its
    // opposite is what the panel is to show.
    const bool show = !mSettingsLogistic->isChecked();
    mSettingsLogistic->setChecked(show);
    for (QWidget* control : {static_cast<QWidget*>(laPreyCarryingCapacity),
                             static_cast<QWidget*>(edPreyCarryingCapacity),
                             static_cast<QWidget*>(laPreyCarryingCapacityUnit)})
        control->setVisible(show);
}

// Each caption is written whole, with its symbol, so that a translation can place the symbol.
void TfFvl::mSettingsAltFormulaeClick(QObject*) {
    const bool on = !mSettingsAltFormulae->isChecked();
    mSettingsAltFormulae->setChecked(on);
    // setCaption rather than setText, because it also refits the label and renames the edit for a
    // screen reader.
    captions_->setCaption(laPreyGrowth,
                          on ? tr("Prey growth rate (α)") : tr("Prey growth rate (a)"));
    captions_->setCaption(laPredatorDeath,
                          on ? tr("Predator death rate (γ)") : tr("Predator death rate (c)"));
    captions_->setCaption(laPredation,
                          on ? tr("Predation death rate (β)") : tr("Predation death rate (b)"));
    captions_->setCaption(laPredatorGrowth, on ? tr("Predation efficiency rate (ε)")
                                               : tr("Predation growth rate (d)"));
    setFontColor(laPredatorGrowth, on ? clBlue : clDefault);
    // This edit changes its meaning, not just its symbol: it holds the efficiency with the
    // alternate formulae and the growth rate without them. A number typed for one would be wrong
    // for the other, so it is cleared; useFittedValues makes the same choice when it fills the
    // edit.
    edPredatorGrowthRate->clear();
}

void TfFvl::mSettingsTimeClick(QObject*) {
    const QString answer = dialogs_.inputBox(tr("Simulation time interval"),
                                             tr("Simulation time in sec for 1 year real time"),
                                             timeIntervalText(TimeInterval));
    if (answer.isEmpty())
        return;
    // tiBacteriaTimer passes TimeInterval along at every tick, so a run already playing gets the
    // new value at its next tick.
    TimeInterval = timeIntervalFromText(answer);
}

// --- Help ----------------------------------------------------------------------------------

void TfFvl::mHelpLVClick(QObject*) {
    help_->showHelpFile(QStringLiteral("help1.txt"));
}

void TfFvl::mHelpHelpClick(QObject*) {
    help_->showHelpFile(QStringLiteral("help2.txt"));
}

void TfFvl::mHelpAboutClick(QObject*) {
    // The line breaks stay outside the translated texts, so a translator handles whole sentences
    // only.
    const QString lineBreak = QStringLiteral("\r\n");
    dialogs_.information(tr("About \"Fauvelin\""),
                         tr("Biology simulation:") + lineBreak +
                             tr("Predator-prey (Lotka–Volterra) model.") + lineBreak + lineBreak +
                             tr("Version %1").arg(QStringLiteral(FAUVELIN_VERSION)) + lineBreak +
                             tr("Free software under the GNU General Public License, version 3 "
                                "or later."));
}
