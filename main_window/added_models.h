// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "parameters.h"

#include <QCoreApplication>

#include <array>
#include <map>

class QAction;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QWidget;

// The settings of the second week's models, saturating predation and harvesting: a check item
// of the Settings menu each, after the other items, and their edits in a row under the field,
// shown only while the setting is on. The window grows by that row while either is on.
class AddedModels {
    Q_DECLARE_TR_FUNCTIONS(TfFvl)

public:
    struct Controls {
        QMainWindow* window;
        QMenu* settings;
        QWidget* controls;      // the client area the edits are placed on
        QWidget* lastPanelEdit; // the new edits follow it in the tab order
        int designedHeight;     // the window's designed client height, design pixels
    };

    explicit AddedModels(const Controls& controls);

    bool saturatingPredation() const;
    bool harvesting() const;
    // Turns the settings on or off, as their menu items do.
    void setSettings(bool saturating, bool harvest);

    QAction* saturatingItem() const { return mSettingsSaturating; }
    QAction* harvestingItem() const { return mSettingsHarvesting; }
    // The new edits of the panel.
    std::map<PanelEdit, QLineEdit*> edits() const;

private:
    struct Group {
        QLabel* caption;
        QLineEdit* edit;
        QLabel* unit;
    };
    Group makeGroup(const QString& caption, const QString& unit, const QString& tip);
    void layOut();

    Controls controls_;
    QAction* mSettingsSaturating;
    QAction* mSettingsHarvesting;
    std::array<Group, 3> groups_; // handling time, prey harvest, predator harvest
};
