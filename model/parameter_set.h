// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// What the parameter panel holds once it is read: the two names, the numbers and the two
// model settings. The fields are the program's parameter set, named as in the main window.
struct ParameterSet {
    QString PreyName{};
    QString PredatorName{};
    double Prey0 = 0;
    double Predator0 = 0;
    double CarryingCapacity = 0;
    double PreyGrowthRate = 0;      // a (α)
    double PredationRate = 0;       // b (β)
    double PredatorDeathRate = 0;   // c (γ)
    double PredatorGrowthRate = 0;  // d, while the alternate formulae are off
    double PredationEfficiency = 0; // ε, while they are on
    qint32 Years = 0;
    bool LogisticGrowth = false;
    bool AlternateFormulae = false;

    friend bool operator==(const ParameterSet&, const ParameterSet&) = default;
};
