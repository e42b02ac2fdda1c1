// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/fit.h"
#include "parameter_set.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

// The small window of "Fit to data": the observed counts the plot shows (loaded from a CSV file
// or pasted from a spreadsheet), the numbers of the run's model the fit may change (each can be
// held fixed), whether the accurate solution is fitted rather than the Euler run, and what the
// fit found. Fit asks the graph window for the fit; "Use fitted values" writes them into the
// main window's panel.
class FitPanel : public QDialog {
    Q_OBJECT

public:
    explicit FitPanel(QWidget* parent);

    // Offers the numbers of this run's formulation; the choices made stay where they still apply.
    void setRun(const ParameterSet& parameters, bool accurateShown);
    // Says what observations there are.
    void setObserved(const core::Observations& observed);
    // The numbers chosen to be fitted.
    std::vector<core::SweptParameter> chosen() const;
    bool accurate() const;
    // Shows the fit's outcome: its values, or why they were not taken.
    void showResult(const QString& text, bool fitted);

    QLabel* stObserved = nullptr;
    QPushButton* btLoad = nullptr;
    QPushButton* btPaste = nullptr;
    QPushButton* btClear = nullptr;
    std::vector<std::pair<core::SweptParameter, QCheckBox*>> cbFree;
    QCheckBox* cbAccurateFit = nullptr;
    QLabel* stResult = nullptr;
    QPushButton* btFit = nullptr;
    QPushButton* btUse = nullptr;

    std::function<void()> onLoad, onPaste, onClear, onFit, onUse;

private:
    QWidget* freeBox_ = nullptr;
    ParameterSet parameters_;
};
