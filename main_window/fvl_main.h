// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialog_service.h"
#include "edit_panel.h"
#include "integrator.h"
#include "lesson_file.h"
#include "random_source.h"
#include "run_inputs.h"
#include "stochastic_run.h"
#include "ui_fvl_main.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class StochasticJob;
class TfFvlG;
class TfFvlH;
struct TfFvlInspector;

// The sprites of one species, the only holders of their image controls.
using TAnimalImages = std::vector<QLabel*>;

// The main window: the parameter panel, the animated field with its readouts, and the menu.
// It owns the whole state of the simulator between two events.
class TfFvl : public QMainWindow, public Ui::TfFvl {
    Q_DECLARE_TR_FUNCTIONS(TfFvl)

public:
    TfFvl(DialogService& dialogs, QWidget* parent = nullptr);
    ~TfFvl() override;

    // The windows the handlers reach; set once at start-up, after all three exist.
    void attachWindows(TfFvlG* graphWindow, TfFvlH* helpWindow);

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
    void mFileOpenClick(QObject* Sender);
    void mFileSaveClick(QObject* Sender);
    void mFileSaveAsClick(QObject* Sender);
    // Opens the lesson file into the panel and the settings, as File > Open does; a file that
    // cannot be opened is reported in a dialog and changes nothing.
    void openLesson(const QString& path);
    // The lesson file the panel was last opened from or saved to; empty before the first.
    QString lessonPath() const { return lessonPath_; }

    // Chance in small populations: Settings > Stochastic run (whole animals) and Random
    // seed…, after the designed settings. With the setting on, Start plays and Graph draws a
    // run of whole animals, computed off the user-interface thread.
    QAction* mSettingsStochastic = nullptr;
    QAction* mSettingsSeed = nullptr;
    void mSettingsStochasticClick(QObject* Sender);
    void mSettingsSeedClick(QObject* Sender);

protected:
    // A lesson file dropped on the window opens.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend struct TfFvlInspector;

    // What a run plays back, captured by Start: the samples the ticks show, one every stride
    // (one a simulated year), preys[k] and predators[k] being the run's sample k × stride. A
    // Graph click during a run rewrites the series, Years and Steps of the window, never
    // these.
    struct RunPlayback {
        TSimulationValues preys;
        TSimulationValues predators;
        qint32 steps = 0;
        qint32 stride = 1;
    };

    void connectHandlers();
    // The parameter fields as the last reading left them, with the settings as they stand.
    ParameterSet parameterSet() const;
    // RunModel of the parameters over Steps into Times, Preys and Predators; when the series
    // hold that very run already, they stay as they are.
    void runModel(const ParameterSet& parameters);
    static RunPlayback playbackOf(const TSimulationValues& preys,
                                  const TSimulationValues& predators, qint32 steps, qint32 years);
    void endRun();
    void hideSprites();
    void destroySprites();
    void createSprites(TAnimalImages& images, qint32 count, const QLabel* tmpl);
    QRect placeSprites(TAnimalImages& images, qint32 shown, qint32 target, bool prey);
    void showSprites(TAnimalImages& images, qint32 shown, qint32 target);
    void markForRepaint(const QRect& area);
    void placeSprite(QLabel* sprite, bool prey);
    void fitLabel(QLabel* label);
    void setCaption(QLabel* label, const QString& caption);
    void setUpLessonCommands();
    void setUpKeyboard();
    // An edit whose caption changes with the alternate formulae, and the unit beside it.
    struct FormulaEdit {
        QLabel* caption;
        QLineEdit* edit;
        QLabel* unit;
    };
    std::array<FormulaEdit, 4> formulaEdits() const;
    // The edit's accessible name: its caption and its unit, as the panel shows them.
    void nameAfterCaption(const FormulaEdit& formula);
    void fillRecentMenu();
    void loadLesson(const QString& path);
    // The panel, the settings and the time interval as a lesson, with the title and note of
    // the lesson last opened; a text that does not convert throws ConversionError.
    Lesson panelLesson() const;
    void saveLesson(const QString& path, const Lesson& lesson);
    void showLessonName();
    // Plays the run in Times, Preys and Predators on the field, or shows the error.
    void playRun(const ParameterSet& parameters, QString error);
    void setUpStochasticCommands();
    // The stochastic run of the parameters over Steps with the seed, from the last one
    // computed when it matches, else computed off the thread; `use` gets it on this thread.
    void withStochasticRun(const ParameterSet& parameters,
                           const std::function<void(const StochasticRun&)>& use);
    void startStochasticRun(const ParameterSet& parameters);
    void graphStochasticRun(const ParameterSet& parameters);
    // The note on the field of the stochastic run played: its seed, and the species that have
    // died out by the sample shown.
    void showStochasticNote(std::size_t sample);
    void clearStochasticRun();

    DialogService& dialogs_;
    std::optional<EditPanel> panel_; // made once the controls exist
    TfFvlG* graph_ = nullptr;
    TfFvlH* help_ = nullptr;
    RandomSource random_;
    QString lessonPath_;
    Lesson lesson_; // the title and note of the lesson file, kept when it is saved again

    // The program state, in the order of its design.
    qint32 PreyImageCount = 0;
    qint32 PredatorImageCount = 0;
    qint32 PreyShown = 0;
    qint32 PredatorShown = 0;
    qint32 Years = 0;
    qint32 Steps = 0;
    qint32 TimeInterval = 0;
    qint32 StepIndex = 0;
    double Predator0 = 0;
    double Prey0 = 0;
    double CarryingCapacity = 0;
    double PreyGrowthRate = 0;
    double PredationRate = 0;
    double PredatorDeathRate = 0;
    double PredatorGrowthRate = 0;
    double PredationEfficiency = 0;
    double PredatorMax = 0;
    double PreyMax = 0;
    double PreyLast = 0;
    double PredatorLast = 0;
    QString PredatorName;
    QString PreyName;
    TSimulationValues Times;
    TSimulationValues Predators;
    TSimulationValues Preys;
    TAnimalImages PreyImages;
    TAnimalImages PredatorImages;

    RunPlayback Run;
    QWidget* repaintArea_ = nullptr; // hidden; see markForRepaint
    // The inputs of the run that Times, Preys and Predators hold, while they hold all of it.
    std::optional<RunInputs> seriesRun_;

    // The stochastic run: the seed, the event bound, the last run computed and its key.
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
    std::unique_ptr<StochasticJob> stochasticJob_;
    bool stochasticStartPending_ = false; // Start waits for a run; File > New drops it
    // What the field's note tells of the stochastic run it plays; nullopt for an Euler run.
    struct StochasticNote {
        quint64 seed = 0;
        std::optional<double> preyDieOut, predatorDieOut;
    };
    std::optional<StochasticNote> stochasticNote_;
    QLabel* laStochastic = nullptr;
};
