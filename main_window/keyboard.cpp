// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard: shortcuts of the menu commands and of the run buttons, and the panel's
// captions as the labels of their edits for a screen reader.

#include "fvl_main.h"
#include "panel_captions.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>

void TfFvl::setUpKeyboard() {
    mFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mFileExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    mHelpLV->setShortcut(QKeySequence(Qt::Key_F1));
    mHelpHelp->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));

    // A button's own shortcut would go with its caption, which holds the run's state: the keys
    // belong to the window and click the button, wherever the focus is. None of them types.
    const auto runKey = [this](QPushButton* button, const QKeySequence& key, const QString& tip) {
        auto* action = new QAction(this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        windowKeys_.push_back(action);
        connect(action, &QAction::triggered, button, &QPushButton::click);
        button->setToolTip(tip.arg(key.toString(QKeySequence::NativeText)));
    };
    runKey(btStart, QKeySequence(Qt::Key_F5), tr("Start or stop the run (%1)"));
    runKey(btPause, QKeySequence(Qt::Key_F6), tr("Pause or resume the run (%1)"));
    runKey(btGraph, QKeySequence(Qt::CTRL | Qt::Key_G),
           tr("Plot both populations against time (%1)"));

    const std::pair<QLabel*, QLineEdit*> labelled[] = {
        {Label6, edPreyName},
        {Label4, edPrey},
        {laPreyGrowth, edPreyGrowthRate},
        {laPreyCarryingCapacity, edPreyCarryingCapacity},
        {Label2, edPredatorName},
        {Label3, edPredator},
        {laPredatorDeath, edPredatorDeathRate},
        {laPredation, edPredationRate},
        {laPredatorGrowth, edPredatorGrowthRate},
        {Label14, edEndTime},
        {Label12, edSimTime},
        {Label16, edSimPrey},
        {Label17, edSimPreyDiff},
        {Label13, edSimPredator},
        {Label15, edSimPredatorDiff}};
    for (const auto& [label, edit] : labelled)
        label->setBuddy(edit);
    captions_->nameFormulaEdits();
    windowKeys_.push_back(mHelpLV);
    windowKeys_.push_back(mHelpHelp);
}

// The keys of the runs and of the help work in the graph and help windows too.
void TfFvl::shareKeys(QWidget* window) {
    for (QAction* key : windowKeys_)
        window->addAction(key);
}
