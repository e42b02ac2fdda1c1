// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialog_service.h"
#include "edit_panel.h"
#include "explore_numbers.h"
#include "field_animation.h"
#include "integrator.h"
#include "panel_captions.h"
#include "parameter_set.h"
#include "plot_run.h"
#include "run_inputs.h"
#include "ui_fvl_main.h"
#include "window_on_demand.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AddedModels;
class LanguageMenu;
class LessonCommands;
class ModelRuns;
class QLabel;
class StochasticCommands;
namespace core {
struct StochasticRun;
}
using StochasticRun = core::StochasticRun;
class TfFvlG;
class TfFvlH;
class ZoomCommands;
struct TfFvlInspector;

// The main window: the parameter panel, the animated field with its readouts, and the menu.
// It owns the whole state of the simulator between two events.
class TfFvl : public QMainWindow, public Ui::TfFvl {
    Q_DECLARE_TR_FUNCTIONS(TfFvl)

public:
    TfFvl(DialogService& dialogs, QWidget* parent = nullptr);
    ~TfFvl() override;

    // The windows the handlers reach, set once: windows made already (either may be null), or
    // windows made by `makeGraph` and `makeHelp` the first time a command reaches them or
    // makeWindows is called, whichever comes first (start-up makes them once the main window
    // has been painted).
    void attachWindows(TfFvlG* graphWindow, TfFvlH* helpWindow);
    void attachWindows(WindowOnDemand<TfFvlG>::Make makeGraph,
                       WindowOnDemand<TfFvlH>::Make makeHelp);
    // Makes the attached windows that are not made yet.
    void makeWindows();

    QTimer tiLV;

    void FormCreate(QObject* Sender);
    void mFileNewClick(QObject* Sender);
    void mFileSampleClick(QObject* Sender);
    void mFileExitClick(QObject* Sender);
    void mSettingsLogisticClick(QObject* Sender);
    void mSettingsAltFormulaeClick(QObject* Sender);
    void mSettingsTimeClick(QObject* Sender);
    void mHelpLVClick(QObject* Sender);
    void mHelpHelpClick(QObject* Sender);
    void mHelpAboutClick(QObject* Sender);
    void btStartClick(QObject* Sender);
    void btPauseClick(QObject* Sender);
    void btGraphClick(QObject* Sender);
    void tiBacteriaTimer(QObject* Sender);

    // Lessons: File > Open…, Save, Save As… and Open Recent, which sit after Sample.
    QAction* mFileOpen = nullptr;
    QMenu* mFileOpenRecent = nullptr;
    QAction* mFileSave = nullptr;
    QAction* mFileSaveAs = nullptr;
    QAction* mFileProperties = nullptr; // File > Lesson properties…, the title and note
    // Opens the lesson file into the panel and the settings, as File > Open does; a file that
    // cannot be opened is reported in a dialog and changes nothing.
    void openLesson(const QString& path);
    // The lesson file the panel was last opened from or saved to; empty before the first.
    QString lessonPath() const;

    // Chance in small populations: Settings > Stochastic run (whole animals) and Random
    // seed…, after the designed settings. With the setting on, Start plays and Graph draws a
    // run of whole animals, computed off the user-interface thread.
    QAction* mSettingsStochastic = nullptr;
    QAction* mSettingsSeed = nullptr;
    QAction* mSettingsSaturating = nullptr; // saturating predation (Holling type II)
    QAction* mSettingsHarvesting = nullptr;
    // View > Zoom in, Zoom out and Actual size (zoom.h), made with the other windows.
    ZoomCommands* zoom() const { return zoom_; }

protected:
    // File > Exit and closing the window first ask whether to save a changed lesson.
    void closeEvent(QCloseEvent* event) override;
    // A lesson file dropped on the window opens.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct TfFvlInspector;

    void connectHandlers();
    // What each attached window needs once it exists: the zoom, the explored numbers, the
    // observations and the keys of the main window.
    void connectWindows();
    // RunModel of the parameters over Steps into Times, Preys and Predators, then `then`; when
    // the series hold that very run already, they stay as they are. A run of centuries is
    // computed off the user-interface thread (model_runs.h): `then` runs when it is in; a run
    // that fails calls `failed` instead and goes to the error report.
    void runModel(std::function<void()> then, std::function<void()> failed = {});
    // Graph, once the series hold the run of the parameters over `steps`.
    void graphRun(const ParameterSet& parameters, qint32 steps);
    void endRun();
    // Reads the panel into parameters_ and Steps; shows the "Input problem" dialog of a rule
    // that failed or a text that is no number, with the focus on its edit, and returns false.
    bool readPanel();
    // An edit of the panel changed by the user: a run that ended may start again.
    void panelEdited();
    // The Explore panel's numbers into their edits (explore_apply.cpp).
    void applyExplored(const ParameterSet& parameters, const std::vector<ExploreNumber>& numbers);
    // Observed counts and fitting (observed_commands.cpp): the graph window's commands in the
    // File menu, its observations kept in the lesson, its fitted values written into the panel.
    void connectObservations();
    void useFittedValues(const ParameterSet& fitted);
    void setUpKeyboard();
    void shareKeys(QWidget* window);
    // Plays the run in Times, Preys and Predators on the field, or shows the error.
    void playRun(const ParameterSet& parameters, QString error);
    // Plays the stochastic run Start waited for, its whole years.
    void playStochasticRun(const ParameterSet& parameters, const StochasticRun& run);

    DialogService& dialogs_;
    std::optional<EditPanel> panel_;        // made once the controls exist
    std::optional<PanelCaptions> captions_; // made once the controls exist
    std::optional<FieldAnimation> field_;   // made once the controls exist
    std::unique_ptr<LessonCommands> lessons_;
    std::unique_ptr<StochasticCommands> stochastic_;
    std::unique_ptr<AddedModels> addedModels_;
    std::unique_ptr<LanguageMenu> languageMenu_;
    std::unique_ptr<ModelRuns> runs_;
    ZoomCommands* zoom_ = nullptr;

    // The program state, in the order of its design: the parameter set as the last reading
    // left it (Years included), the steps, the time interval and the series of the last run.
    ParameterSet parameters_;
    qint32 Steps = 0;
    qint32 TimeInterval = 0;
    // Times, Predators and Preys are held in one run, shared with the graph window that shows
    // it: a Graph copies none of their samples.
    SharedRun series_ = std::make_shared<const PlotRun>();
    const TSimulationValues& Times() const { return series_->Times; }
    const TSimulationValues& Predators() const { return series_->Predators; }
    const TSimulationValues& Preys() const { return series_->Preys; }
    // The inputs of the run that Times, Preys and Predators hold, while they hold all of it.
    std::optional<RunInputs> seriesRun_;
    std::vector<QAction*> windowKeys_; // F5, F6, Ctrl+G, F1 and Shift+F1
    bool runEnded_ = false;            // Start is greyed after a run until New, Sample or an edit
    bool startPending_ = false;        // Start waits for its run; File > New drops it
    // Last, so that they go first, as the main window's own parts they reach are still there.
    WindowOnDemand<TfFvlG> graph_;
    WindowOnDemand<TfFvlH> help_;
};
