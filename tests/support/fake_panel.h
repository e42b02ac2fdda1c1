#pragma once

#include "parameters.h"

#include <QStringList>

#include <map>
#include <vector>

// A parameter panel without windows: texts by edit, recorded focus, clears and warnings.
class FakePanel : public ParameterPanel {
public:
    std::map<PanelEdit, QString> texts;
    bool logistic = false;
    bool alternate = false;
    std::vector<PanelEdit> focused;
    std::vector<PanelEdit> cleared;
    QStringList warnings; // "caption|message"

    QString text(PanelEdit edit) const override {
        const auto it = texts.find(edit);
        return it == texts.end() ? QString() : it->second;
    }
    void clear(PanelEdit edit) override {
        texts[edit].clear();
        cleared.push_back(edit);
    }
    void focus(PanelEdit edit) override { focused.push_back(edit); }
    bool logisticGrowth() const override { return logistic; }
    bool alternateFormulae() const override { return alternate; }
    void warn(const QString& caption, const QString& message) override {
        warnings << caption + u'|' + message;
    }

    // The sample set as the panel shows it in a decimal-point locale.
    static FakePanel sample() {
        FakePanel panel;
        panel.texts = {{PanelEdit::PreyName, "hare"},
                       {PanelEdit::PredatorName, "lynx"},
                       {PanelEdit::Prey, "35"},
                       {PanelEdit::PreyGrowthRate, "0.55"},
                       {PanelEdit::Predator, "5"},
                       {PanelEdit::PredatorDeathRate, "0.84"},
                       {PanelEdit::PredatorGrowthRate, "0.028"},
                       {PanelEdit::PredationRate, "0.026"},
                       {PanelEdit::EndTime, "20"}};
        return panel;
    }
};

// The parameter set as ReadParameters writes it.
struct ParameterSet {
    QString preyName, predatorName;
    double prey0 = -1, predator0 = -1, capacity = -1, preyGrowth = -1, predation = -1,
           predatorDeath = -1, predatorGrowth = -1, efficiency = -1;
    qint32 years = -1;
    QString error = "untouched";

    void readFrom(ParameterPanel& panel) {
        ReadParameters(panel, preyName, predatorName, prey0, predator0, capacity, preyGrowth,
                       predation, predatorDeath, predatorGrowth, efficiency, years, error);
    }
};
