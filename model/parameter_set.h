// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model.h"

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
    // The settings of the second week's models, off by default.
    bool SaturatingPredation = false;
    bool Harvesting = false;
    double HandlingTime = 0;        // h, years per prey caught, while predation saturates
    double PreyHarvestRate = 0;     // q_N, while harvesting
    double PredatorHarvestRate = 0; // q_P, while harvesting

    friend bool operator==(const ParameterSet&, const ParameterSet&) = default;
};

// The model a parameter set describes. As in the Euler run, the predators gain ε·b per prey
// eaten when PredationEfficiency is not 0, else d.
inline core::Parameters modelParameters(const ParameterSet& s) {
    using namespace core;
    const Formulation formulation{
        .growth = s.LogisticGrowth ? PreyGrowth::Logistic : PreyGrowth::Exponential,
        .gain = s.PredationEfficiency != 0 ? PredatorGain::Efficiency : PredatorGain::PerPrey,
        .predation = s.SaturatingPredation ? Predation::Saturating : Predation::Linear,
        .harvest = s.Harvesting ? Harvest::ConstantEffort : Harvest::None};
    return {.formulation = formulation,
            .N0 = s.Prey0,
            .P0 = s.Predator0,
            .K = s.CarryingCapacity,
            .a = s.PreyGrowthRate,
            .b = s.PredationRate,
            .c = s.PredatorDeathRate,
            .d = s.PredatorGrowthRate,
            .e = s.PredationEfficiency,
            .h = s.HandlingTime,
            .qN = s.PreyHarvestRate,
            .qP = s.PredatorHarvestRate,
            .years = s.Years};
}
