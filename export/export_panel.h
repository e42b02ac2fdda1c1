#pragma once

#include "parameters.h"

#include <QString>

#include <map>

// A parameter panel without windows, for the command line: edit texts given as options,
// the two check marks as flags, the single-species warning on standard error.
class ExportPanel : public ParameterPanel {
public:
    std::map<PanelEdit, QString> texts;
    bool logistic = false;
    bool alternate = false;

    // The texts of File > Sample, in the user's locale.
    void fillSample();

    QString text(PanelEdit edit) const override;
    void clear(PanelEdit edit) override { texts[edit].clear(); }
    void focus(PanelEdit) override {}
    bool logisticGrowth() const override { return logistic; }
    bool alternateFormulae() const override { return alternate; }
    void warn(const QString& caption, const QString& message) override;
};
