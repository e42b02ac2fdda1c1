// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/sweep.h"
#include "parameter_set.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The small window of the sweep view: one parameter of the run's model, the range of its
// values (typed in the user's locale, proposed around the run's value), how many values, and
// the years at the start of each run left out. Run asks the graph window for the sweep.
class SweepPanel : public QDialog {
    Q_OBJECT

public:
    explicit SweepPanel(QWidget* parent);

    // Offers the parameters of this run's formulation, the range proposed around its value.
    void setRun(const ParameterSet& parameters, qint32 Steps);
    // The sweep the panel describes; none, with the reason in `problem`, where an edit does
    // not read as a number or the range is empty.
    std::optional<core::SweepRequest> request(QString& problem) const;

    QComboBox* cbParameter = nullptr;
    QLineEdit* edFrom = nullptr;
    QLineEdit* edTo = nullptr;
    QSpinBox* seValues = nullptr;
    QLineEdit* edTransient = nullptr;
    QLabel* stProblem = nullptr;
    QPushButton* btRun = nullptr;

    // Called with the sweep when Run is pressed and the panel reads.
    std::function<void(const core::SweepRequest&)> onRun;

private:
    void proposeRange();

    ParameterSet parameters_;
    qint32 Steps_ = 0;
};
