// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include <array>

class QLabel;
class QLineEdit;
class QWidget;

// The captions of the main window's panel and field: each as wide as its text where the
// layout leaves room, and the four whose text changes with the alternate formulae naming
// their edits for a screen reader.
class PanelCaptions {
    Q_DECLARE_TR_FUNCTIONS(TfFvl)

public:
    // An edit whose caption changes with the alternate formulae, and the unit beside it.
    struct FormulaEdit {
        QLabel* caption;
        QLineEdit* edit;
        QLabel* unit;
    };

    // The captions are the labels among the direct children of `controls`, which fill
    // `window`.
    PanelCaptions(const QWidget* window, const QWidget* controls,
                  const std::array<FormulaEdit, 4>& formulaEdits);

    // Fits every caption, as the window is made.
    void fitAll();
    // Gives the label its caption and fits it; an edit under it is named after it.
    void setCaption(QLabel* label, const QString& caption);
    // Names the four formula edits after their captions and units.
    void nameFormulaEdits();

private:
    void fit(QLabel* label);
    void nameAfterCaption(const FormulaEdit& formula);

    const QWidget* window_;
    const QWidget* controls_;
    std::array<FormulaEdit, 4> formulaEdits_;
};
