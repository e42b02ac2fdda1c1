// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "errors.h"
#include "parameter_set.h"

#include <QString>
#include <QtGlobal>

#include <utility>

// The edits of the parameter panel, in the order in which they are read.
enum class PanelEdit {
    PreyName,
    Prey,
    PreyGrowthRate,
    PredatorName,
    Predator,
    PreyCarryingCapacity,
    PredatorDeathRate,
    PredationRate,
    PredatorGrowthRate,
    EndTime,
    // Shown only while their setting is on.
    HandlingTime,
    PreyHarvestRate,
    PredatorHarvestRate,
};

// What ReadParameters needs of the parameter panel. The main window implements it on its
// edits, check marks and dialogs; tests and the export tool implement it without windows.
class ParameterPanel {
public:
    virtual ~ParameterPanel() = default;
    virtual QString text(PanelEdit edit) const = 0;
    virtual void clear(PanelEdit edit) = 0;
    virtual void focus(PanelEdit edit) = 0;
    virtual bool logisticGrowth() const = 0;
    virtual bool alternateFormulae() const = 0;
    // The settings of saturating predation and of harvesting; a panel without them has them off.
    virtual bool saturatingPredation() const { return false; }
    virtual bool harvesting() const { return false; }
    // A modal warning with one OK button; returns when the user has closed it.
    virtual void warn(const QString& caption, const QString& message) = 0;
};

// A text of the panel that does not convert: the ConversionError with its message, and the edit
// it was read from, its text and whether a whole number was asked for.
class EditConversionError : public ConversionError {
public:
    EditConversionError(const ConversionError& error, PanelEdit edit, QString text, bool whole)
        : ConversionError(error), edit_(edit), text_(std::move(text)), whole_(whole) {}
    PanelEdit edit() const { return edit_; }
    QString text() const { return text_; }
    bool whole() const { return whole_; }

private:
    PanelEdit edit_;
    QString text_;
    bool whole_;
};

constexpr qint32 kSamplesPerYear = 240;
constexpr qint32 kMinYears = 5;
constexpr qint32 kMaxYears = 2000;

// The names of a species whose name edit is empty: "prey" and "predator" in English.
QString defaultPreyName();
QString defaultPredatorName();

// Years × 240 as the 32-bit product it is in the program: beyond the range of the type it
// wraps around, without undefined behaviour.
qint32 stepsForYears(qint32 years);

// Reads the panel, settings included, into the parameter set and checks it. ErrorText is
// empty when the set is valid (a single-species set has then been announced and its absent
// species cleared); otherwise it holds the message of the first rule that failed, and the
// focus is on that rule's edit. A text that does not convert throws EditConversionError; a rule
// that compares a NaN throws FloatingPointError. The set is reset on entry.
void ReadParameters(ParameterPanel& panel, ParameterSet& Set, QString& ErrorText);

// The same into the main window's fields, one output per field of the set.
void ReadParameters(ParameterPanel& panel, QString& PreyName, QString& PredatorName, double& Prey0,
                    double& Predator0, double& CarryingCapacity, double& PreyGrowthRate,
                    double& PredationRate, double& PredatorDeathRate, double& PredatorGrowthRate,
                    double& PredationEfficiency, qint32& Years, QString& ErrorText);
