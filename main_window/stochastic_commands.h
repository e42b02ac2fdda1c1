// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialog_service.h"
#include "integrator.h"
#include "parameter_set.h"
#include "plot_run.h"
#include "stochastic_run.h"

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;
class StochasticJob;
class TfFvlG;
struct TfFvlInspector;

// Chance in small populations: Settings > Stochastic run (whole animals) and Random seed…,
// the run of whole animals computed off the user-interface thread for Start and Graph, and
// the note on the field of the run it plays.
class StochasticCommands {
    Q_DECLARE_TR_FUNCTIONS(TfFvl)

public:
    // The controls it works with: the window (the parent of the progress dialog), its Settings
    // menu (the items go at its end), the field (the note sits in its top left corner) and
    // the Start button, disabled while Start waits for a run.
    struct Controls {
        QWidget* window;
        QMenu* settings;
        QWidget* fieldParent;
        const QWidget* field;
        QPushButton* start;
    };

    StochasticCommands(const Controls& controls, DialogService& dialogs);
    ~StochasticCommands();
    StochasticCommands(const StochasticCommands&) = delete;
    StochasticCommands& operator=(const StochasticCommands&) = delete;

    QAction* setting() const { return mSettingsStochastic; }
    QAction* seedItem() const { return mSettingsSeed; }
    bool isOn() const;

    // Drops the run Start waits for and the note: File > New, Sample, the setting turned off.
    void clear();
    // Start: the stochastic run of the parameters over `steps`, computed or the last one.
    // `play` gets a run that ended well or at the event bound, once its message is shown,
    // unless clear() came first.
    void start(const ParameterSet& parameters, qint32 steps,
               std::function<void(const StochasticRun&)> play);
    // Notes the run the field plays, as the series of the window hold it, and shows the note.
    void noteRun(const TSimulationValues& times, const TSimulationValues& preys,
                 const TSimulationValues& predators, const QString& preyName,
                 const QString& predatorName);
    // Graph: the stochastic run drawn over the deterministic one, in the graph window.
    void graph(TfFvlG& graphWindow, SharedRun deterministic);
    // The note of the run played: its seed, and the species that have died out by the sample
    // shown.
    void showNote(std::size_t sample, const TSimulationValues& times, const QString& preyName,
                  const QString& predatorName);

private:
    friend struct TfFvlInspector;

    void mSettingsStochasticClick();
    void mSettingsSeedClick();
    // The stochastic run of the parameters over the steps with the seed, from the last one
    // computed when it matches, else computed off the thread; `use` gets it on this thread.
    void withStochasticRun(const ParameterSet& parameters, qint32 steps,
                           const std::function<void(const StochasticRun&)>& use);

    Controls controls_;
    DialogService& dialogs_;
    QAction* mSettingsStochastic = nullptr;
    QAction* mSettingsSeed = nullptr;
    QLabel* laStochastic = nullptr;

    // The seed, the event bound, the last run computed and its key.
    quint64 StochasticSeed = 1;
    qint64 StochasticMaxEvents = kStochasticMaxEvents;
    struct StochasticKey {
        ParameterSet parameters;
        qint32 steps = 0;
        quint64 seed = 0;
        qint64 maxEvents = 0;
        bool operator==(const StochasticKey&) const = default;
    };
    std::optional<std::pair<StochasticKey, StochasticRun>> stochasticLast_;
    // The run being computed and everything that waits for it: Graph pressed while Start's run
    // is computing (or the other way round) waits for the same run instead of restarting it.
    using Use = std::function<void(const StochasticRun&)>;
    struct Computing {
        StochasticKey key;
        std::shared_ptr<std::vector<Use>> waiting;
    };
    std::optional<Computing> computing_;
    std::unique_ptr<StochasticJob> stochasticJob_;
    bool stochasticStartPending_ = false; // Start waits for a run; File > New drops it
    // What the field's note tells of the stochastic run it plays; nullopt for an Euler run.
    struct StochasticNote {
        quint64 seed = 0;
        std::optional<double> preyDieOut, predatorDieOut;
    };
    std::optional<StochasticNote> stochasticNote_;
};
