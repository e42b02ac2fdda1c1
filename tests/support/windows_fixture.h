// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <QFontMetrics>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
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

    // With the capacity shown, in both formulations: every caption of the main window is as
    // wide as its text, ends inside the window and covers no other visible control; `more`
    // checks each of them further.
    void expectCaptionsFitBesideTheirNeighbours(const std::function<void(QLabel*)>& more = {}) {
        choose(main->mSettingsLogistic);
        for (int formulation = 0; formulation < 2; ++formulation) {
            choose(main->mSettingsAltFormulae);
            const auto controls =
                main->centralwidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QLabel* label :
                 main->centralwidget->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                if (label->text().isEmpty())
                    continue;
                SCOPED_TRACE(label->text().toStdString());
                EXPECT_GE(label->width(),
                          QFontMetrics(label->font()).horizontalAdvance(label->text()));
                EXPECT_LE(label->geometry().right(), main->width());
                if (more)
                    more(label);
                for (QWidget* other : controls) {
                    if (other != label && !other->isHidden()) {
                        EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                            << other->objectName().toStdString();
                    }
                }
            }
        }
    }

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
        for (const Sprite& sprite : images)
            n += sprite.shown ? 1 : 0;
        return n;
    }
};
