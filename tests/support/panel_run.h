// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fvl_main.h"
#include "integrator.h"

#include <QAction>
#include <QLineEdit>
#include <QLocale>

// The run the main window's panel asks for, worked out without the window's own reading: the
// edits' texts read here with QLocale() (an empty edit is 0), the two settings from their check
// marks, and the positional RunModel called with the numbers. Read it after the click, once
// the single-species warning has cleared the edits of an absent species.
struct PanelRun {
    TSimulationValues Times, Preys, Predators;
    qint32 Steps = 0;
};

inline double panelNumber(const QLineEdit* edit) {
    const QString text = edit->text().trimmed();
    return text.isEmpty() ? 0 : QLocale().toDouble(text);
}

inline PanelRun panelRun(const TfFvl& w) {
    const bool logistic = w.mSettingsLogistic->isChecked();
    const bool alternate = w.mSettingsAltFormulae->isChecked();
    // The d/ε edit is d without the alternate formulae and ε with them.
    const double gain = panelNumber(w.edPredatorGrowthRate);
    const qint32 years = QLocale().toInt(w.edEndTime->text().trimmed());
    PanelRun run;
    run.Steps = years * 240;
    RunModel(logistic, panelNumber(w.edPrey), panelNumber(w.edPredator),
             logistic ? panelNumber(w.edPreyCarryingCapacity) : 0, panelNumber(w.edPreyGrowthRate),
             panelNumber(w.edPredationRate), panelNumber(w.edPredatorDeathRate),
             alternate ? 0 : gain, alternate ? gain : 0, run.Steps, years, run.Times, run.Preys,
             run.Predators);
    return run;
}
