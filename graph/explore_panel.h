// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "explore_numbers.h"
#include "parameter_set.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSlider;

// The Explore panel of the graph window: a slider and a spin box for each number of the run's
// formulation. Moving one asks for the run of the new numbers; while a redraw is waiting, later
// values replace the waiting one, so only the latest is ever drawn. "Apply to the panel" hands
// the numbers to the main window's edits, "Reset" goes back to the run Graph drew.
class ExplorePanel : public QDialog {
    Q_OBJECT

public:
    explicit ExplorePanel(QWidget* parent);

    // The run Graph drew: its numbers, the ranges proposed around them.
    void setRun(const ParameterSet& parameters);
    // The numbers as the sliders have them.
    const ParameterSet& parameters() const { return current_; }
    // Moves a number's slider and spin box; the run follows as after a drag.
    void setValue(ExploreNumber number, double value);
    // A problem with the numbers (a run that fails), shown under the sliders; empty clears it.
    void showProblem(const QString& problem);
    // The point under the pointer or the keyboard cursor, in words; empty clears it.
    void showPoint(const QString& text);

    struct Row {
        ExploreNumber number;
        QLabel* caption;
        QSlider* slider;
        QDoubleSpinBox* spin;
        ExploreRange range;
        int lastPosition = 0; // where the slider last was, for the runs guessed ahead
    };
    const std::vector<Row>& rows() const { return rows_; }

    QCheckBox* cbDirectionField = nullptr;
    QPushButton* btClearClicked = nullptr;
    QPushButton* btUseAsStart = nullptr;
    QPushButton* btApply = nullptr;
    QPushButton* btReset = nullptr;

    // The numbers changed: the latest set, once per turn of the event loop at most.
    std::function<void(const ParameterSet&)> onChange;
    // The numbers a moving slider will likely give next, at its last step on, to be run ahead.
    std::function<void(const std::vector<ParameterSet>&)> onGuess;
    // "Apply to the panel": the numbers for the main window's edits.
    std::function<void(const ParameterSet&, const std::vector<ExploreNumber>&)> onApply;

private:
    void buildRows();
    // Sets the rows to the values of current_ where they are the rows of its numbers already,
    // as for a run of the same model: whether they were.
    bool refreshRows();
    void moved(Row& row, double value);
    void placeSlider(Row& row, double value);
    void guessAhead(Row& row, int position);
    void scheduleChange();

    ParameterSet given_;   // the run Graph drew
    ParameterSet current_; // as the sliders have it
    std::vector<Row> rows_;
    QGridLayout* grid_ = nullptr;
    QLabel* stProblem_ = nullptr;
    QLabel* stPoint_ = nullptr;
    bool changeWaiting_ = false;
    bool placing_ = false; // a slider is being moved to a typed value
};
