// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parameters.h"
#include "text_panel.h"

#include <QStringList>

// The text panel that records its warnings as "caption|message".
class FakePanel : public TextPanel {
public:
    QStringList warnings;

    FakePanel() {
        onWarning = [this](const QString& caption, const QString& message) {
            warnings << caption + u'|' + message;
        };
    }
    FakePanel(const FakePanel& other) : FakePanel() {
        texts = other.texts;
        logistic = other.logistic;
        alternate = other.alternate;
    }

    // The sample set as the panel shows it in a decimal-point locale.
    static FakePanel sample() {
        FakePanel panel;
        panel.fillSample();
        return panel;
    }
};

// The main window's parameter fields as ReadParameters writes them, each starting from a
// value it must replace.
struct ReadOutcome {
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
