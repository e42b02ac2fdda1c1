// The File, Settings and Help menus of the main window.

#include "button_captions.h"
#include "fvl_help.h"
#include "fvl_main.h"
#include "sample_set.h"
#include "time_interval.h"
#include "version.h"
#include "widget_colors.h"

// --- File ----------------------------------------------------------------------------------

void TfFvl::FormCreate(QObject*) {
    PreyImages.clear();
    PredatorImages.clear();
    Times.clear();
    Preys.clear();
    Predators.clear();
    seriesRun_.reset();
    TimeInterval = 1000;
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
    hideSprites();
    tiLV.stop();
    btStart->setText(caption::kStart);
    btStart->setEnabled(true);
    btPause->setText(caption::kPause);
    btPause->setEnabled(false);
}

void TfFvl::mFileSampleClick(QObject*) {
    if (mSettingsLogistic->isChecked())
        mSettingsLogisticClick(mSettingsLogistic);
    mFileNewClick(mFileNew);
    for (const auto& [edit, text] : sampleTexts())
        panel_->setText(edit, text);
    setCaption(laPredatorGrowth, QStringLiteral("Predation growth rate (d)"));
    setFontColor(laPredatorGrowth, clDefault);
    mSettingsAltFormulae->setChecked(false);
}

void TfFvl::mFileExitClick(QObject*) {
    close();
}

// --- Settings ------------------------------------------------------------------------------

void TfFvl::mSettingsLogisticClick(QObject*) {
    const bool show = !mSettingsLogistic->isChecked();
    mSettingsLogistic->setChecked(show);
    for (QWidget* control : {static_cast<QWidget*>(laPreyCarryingCapacity),
                             static_cast<QWidget*>(edPreyCarryingCapacity),
                             static_cast<QWidget*>(laPreyCarryingCapacityUnit)})
        control->setVisible(show);
}

void TfFvl::mSettingsAltFormulaeClick(QObject*) {
    setCaption(laPreyGrowth, QStringLiteral("Prey growth rate "));
    setCaption(laPredatorDeath, QStringLiteral("Predator death rate "));
    setCaption(laPredation, QStringLiteral("Predation death rate "));
    const bool on = !mSettingsAltFormulae->isChecked();
    mSettingsAltFormulae->setChecked(on);
    setCaption(laPreyGrowth,
               laPreyGrowth->text() + (on ? QStringLiteral("(α)") : QStringLiteral("(a)")));
    setCaption(laPredatorDeath,
               laPredatorDeath->text() + (on ? QStringLiteral("(γ)") : QStringLiteral("(c)")));
    setCaption(laPredation,
               laPredation->text() + (on ? QStringLiteral("(β)") : QStringLiteral("(b)")));
    setCaption(laPredatorGrowth, on ? QStringLiteral("Predation efficiency rate (ε)")
                                    : QStringLiteral("Predation growth rate (d)"));
    setFontColor(laPredatorGrowth, on ? clBlue : clDefault);
    edPredatorGrowthRate->clear();
}

void TfFvl::mSettingsTimeClick(QObject*) {
    const QString answer =
        dialogs_.inputBox(QStringLiteral("Simulation time interval"),
                          QStringLiteral("Simulation time in sec for 1 year real time"),
                          timeIntervalText(TimeInterval));
    if (answer.isEmpty())
        return;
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
    dialogs_.information(QStringLiteral("About \"Fauvelin\""),
                         QStringLiteral("Biology simulation:\r\n"
                                        "Predator-prey (Lotka–Volterra) model.\r\n"
                                        "\r\n"
                                        "Version " FAUVELIN_VERSION));
}
