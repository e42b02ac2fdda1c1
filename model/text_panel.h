// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parameters.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

// A parameter panel made of texts, without windows: for the command line, tests and
// fuzzing. It records where the focus went and what was cleared; a warning goes to
// onWarning when one is set.
class TextPanel : public ParameterPanel {
public:
    std::map<PanelEdit, QString> texts;
    bool logistic = false;
    bool alternate = false;
    bool saturating = false;
    bool harvest = false;
    std::vector<PanelEdit> focused;
    std::vector<PanelEdit> cleared;
    std::function<void(const QString& caption, const QString& message)> onWarning;

    // The texts that File > Sample writes, in the user's locale.
    void fillSample();

    QString text(PanelEdit edit) const override;
    void clear(PanelEdit edit) override;
    void focus(PanelEdit edit) override { focused.push_back(edit); }
    bool logisticGrowth() const override { return logistic; }
    bool alternateFormulae() const override { return alternate; }
    bool saturatingPredation() const override { return saturating; }
    bool harvesting() const override { return harvest; }
    void warn(const QString& caption, const QString& message) override;
};
