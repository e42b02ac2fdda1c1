#pragma once

#include "fvl_graph.h"
#include "fvl_help.h"
#include "fvl_main.h"
#include "inspector.h"
#include "qt_printers.h"
#include "recording_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

// The three windows as start-up makes them, with recorded dialogs and a help folder of the
// test's own.
class WindowsTest : public ::testing::Test {
protected:
    // Each test starts without recent lessons, before the window reads them.
    struct FreshSettings {
        FreshSettings() { QSettings("fauvelin", "fauvelin").clear(); }
    } freshSettings;
    RecordingDialogs dialogs;
    QTemporaryDir helpFolder;
    std::unique_ptr<TfFvl> main = std::make_unique<TfFvl>(dialogs);
    std::unique_ptr<TfFvlG> graph = std::make_unique<TfFvlG>();
    std::unique_ptr<TfFvlH> help = std::make_unique<TfFvlH>(HelpFiles({helpFolder.path()}));
    TfFvlInspector state{*main};

    WindowsTest() { main->attachWindows(graph.get(), help.get()); }

    // Shows the main window as the active window, where the keyboard focus lives.
    [[nodiscard]] bool showActive() {
        main->show();
        QApplication::setActiveWindow(main.get());
        return QTest::qWaitForWindowActive(main.get());
    }

    // The edits of the parameter panel, in the order it is read.
    std::vector<std::pair<PanelEdit, QLineEdit*>> panelEdits() const {
        return {{PanelEdit::PreyName, main->edPreyName},
                {PanelEdit::Prey, main->edPrey},
                {PanelEdit::PreyGrowthRate, main->edPreyGrowthRate},
                {PanelEdit::PredatorName, main->edPredatorName},
                {PanelEdit::Predator, main->edPredator},
                {PanelEdit::PreyCarryingCapacity, main->edPreyCarryingCapacity},
                {PanelEdit::PredatorDeathRate, main->edPredatorDeathRate},
                {PanelEdit::PredationRate, main->edPredationRate},
                {PanelEdit::PredatorGrowthRate, main->edPredatorGrowthRate},
                {PanelEdit::EndTime, main->edEndTime}};
    }

    // A menu command as the user chooses it.
    static void choose(QAction* item) { item->trigger(); }

    QString runState() const {
        const bool timer = main->tiLV.isActive();
        const auto start = main->btStart;
        const auto pause = main->btPause;
        if (start->text() == "Start" && start->isEnabled() && pause->text() == "Pause" &&
            !pause->isEnabled() && !timer)
            return "Ready";
        if (start->text() == "Stop" && start->isEnabled() && pause->text() == "Pause" &&
            pause->isEnabled() && timer)
            return "Running";
        if (start->text() == "Stop" && start->isEnabled() && pause->text() == "Resume" &&
            pause->isEnabled() && !timer)
            return "Paused";
        if (start->text() == "Start" && !start->isEnabled() && pause->text() == "Pause" &&
            !pause->isEnabled() && !timer)
            return "Ended";
        return "inconsistent";
    }

    // Ticks until the run ends; returns the number of ticks.
    int tickToEnd(int limit = 100000) {
        int ticks = 0;
        while (main->tiLV.isActive() && ticks < limit) {
            main->tiBacteriaTimer(&main->tiLV);
            ++ticks;
        }
        return ticks;
    }

    int visible(const TAnimalImages& images) const {
        int n = 0;
        for (const QLabel* sprite : images)
            n += sprite->isHidden() ? 0 : 1;
        return n;
    }
};
