// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/many_seeds.h"
#include "parameter_set.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QSpinBox;

// The small window of the seeds view: how many stochastic runs, from the seed of the run shown
// on. Its button, "Run N seeds", asks the graph window for the runs.
class SeedsPanel : public QDialog {
    Q_OBJECT

public:
    explicit SeedsPanel(QWidget* parent);

    // The runs start at `firstSeed` and take the parameters and samples of the run shown.
    void setRun(const ParameterSet& parameters, qint32 Steps, quint64 firstSeed);
    // The runs the panel describes, a row of the result for each pixel column or so.
    core::SeedsRequest request() const;

    QSpinBox* seRuns = nullptr;
    QLabel* stFirstSeed = nullptr;
    QPushButton* btRun = nullptr;

    // Called with the runs when "Run N seeds" is pressed.
    std::function<void(const core::SeedsRequest&)> onRun;

private:
    void updateRunCaption();

    ParameterSet parameters_;
    qint32 Steps_ = 0;
    quint64 firstSeed_ = 1;
};
