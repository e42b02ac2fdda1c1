// SPDX-License-Identifier: GPL-3.0-or-later
#include "fvl_main.h"

#include "added_models.h"
#include "design_scale.h"
#include "edit_start.h"
#include "fvl_graph.h"
#include "fvl_help.h"
#include "handler_guard.h"
#include "language_menu.h"
#include "lesson_commands.h"
#include "model_runs.h"
#include "panel_captions.h"
#include "sprite_pixels.h"
#include "stochastic_commands.h"
#include "zoom.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenuBar>

#include <algorithm>

// Builds the main window and routes its events to the handlers and to the parts that do the work:
// the edit panel, the field animation, lessons, stochastic runs and added models. The constructor
// makes those parts in dependency order, each from controls or menu items that must exist by then.
// The graph and help windows are attached later, and whatever they need is registered to be done
// once each is made. Start and Graph share one model series through runModel, which recomputes it
// only when the parameters or the steps have changed.
TfFvl::TfFvl(DialogService& dialogs, QWidget* parent)
    : QMainWindow(parent), dialogs_(dialogs), runs_(std::make_unique<ModelRuns>(this)) {
    setupUi(this);
    // The map holds pointers to widgets that setupUi has just made, so the panel can't be built in
    // the initializer list.
    panel_.emplace(
        dialogs,
        std::map<PanelEdit, QLineEdit*>{{PanelEdit::PreyName, edPreyName},
                                        {PanelEdit::Prey, edPrey},
                                        {PanelEdit::PreyGrowthRate, edPreyGrowthRate},
                                        {PanelEdit::PredatorName, edPredatorName},
                                        {PanelEdit::Predator, edPredator},
                                        {PanelEdit::PreyCarryingCapacity, edPreyCarryingCapacity},
                                        {PanelEdit::PredatorDeathRate, edPredatorDeathRate},
                                        {PanelEdit::PredationRate, edPredationRate},
                                        {PanelEdit::PredatorGrowthRate, edPredatorGrowthRate},
                                        {PanelEdit::EndTime, edEndTime}},
        mSettingsLogistic, mSettingsAltFormulae);
    // CustomizeWindowHint turns off the default title bar buttons, so each one wanted is named
    // here; maximize is left out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    design::scaleWindow(this, centralwidget);
    // The 1475 by 750 design pixels are for the central widget alone; the menu bar's height is
    // added on top, or it would cut into the field and panel.
    resize(design::toLogical(1475), design::toLogical(750) + menuBar()->sizeHint().height());
    design::placeWindow(this);
    captions_.emplace(this, centralwidget,
                      std::array<PanelCaptions::FormulaEdit, 4>{
                          {{laPreyGrowth, edPreyGrowthRate, laPreyGrowthRateUnit},
                           {laPredatorDeath, edPredatorDeathRate, laPredatorDeathRateUnit},
                           {laPredation, edPredationRate, laPredationRateUnit},
                           {laPredatorGrowth, edPredatorGrowthRate, laPredatorGrowthRateUnit}}});
    captions_->fitAll();
    // The layout's pictures with their surround made clear, as the build worked them out.
    imgPrey->setPixmap(QPixmap::fromImage(preySpritePixels().image()));
    imgPredator->setPixmap(QPixmap::fromImage(predatorSpritePixels().image()));
    tiLV.setInterval(1000);
    // The animation keeps a reference to tiLV, which is declared before field_ in the class and so
    // is destroyed after it.
    field_.emplace(FieldAnimation::Controls{shSimulation, imgPrey, imgPredator, edSimTime,
                                            edSimPrey, edSimPredator, edSimPreyDiff,
                                            edSimPredatorDiff},
                   tiLV);
    connectHandlers();
    // The callback that applies a lesson's settings reaches addedModels_, which is still null here
    // and is made further down. No lesson may be opened until the constructor has got past that
    // point.
    lessons_ = std::make_unique<LessonCommands>(
        LessonCommands::Controls{
            this, mFile, mFileExit, shSimulation, *panel_, TimeInterval,
            [this](const Lesson& lesson) {
                // The click handler flips the setting, so it is called only when the lesson
                // differs: a lesson with logistic growth on, opened while it is already on, must
                // not switch it off.
                if (lesson.logisticGrowth != mSettingsLogistic->isChecked())
                    mSettingsLogisticClick(mSettingsLogistic);
                if (lesson.alternateFormulae != mSettingsAltFormulae->isChecked())
                    mSettingsAltFormulaeClick(mSettingsAltFormulae);
                addedModels_->setSettings(lesson.saturatingPredation, lesson.harvesting);
            }},
        dialogs);
    mFileOpen = lessons_->openItem();
    mFileOpenRecent = lessons_->openRecentMenu();
    mFileSave = lessons_->saveItem();
    mFileSaveAs = lessons_->saveAsItem();
    mFileProperties = lessons_->propertiesItem();
    stochastic_ = std::make_unique<StochasticCommands>(
        StochasticCommands::Controls{this, mSettings, centralwidget, shSimulation, btStart},
        dialogs);
    mSettingsStochastic = stochastic_->setting();
    mSettingsSeed = stochastic_->seedItem();
    addedModels_ = std::make_unique<AddedModels>(
        AddedModels::Controls{this, mSettings, centralwidget, edPreyCarryingCapacity, 750});
    mSettingsSaturating = addedModels_->saturatingItem();
    mSettingsHarvesting = addedModels_->harvestingItem();
    // Adds the edits of the added models to the panel before the loop below, so that typing in
    // them reaches panelEdited too.
    panel_->addSettings(mSettingsSaturating, mSettingsHarvesting, addedModels_->edits());
    languageMenu_ = std::make_unique<LanguageMenu>(this, mSettings, dialogs);
    // textEdited fires for the user's typing but not for setText, so filling the panel from the
    // program does not count as an edit; applyExplored calls panelEdited itself.
    for (const auto& [edit, line] : panel_->edits())
        connect(line, &QLineEdit::textEdited, this, [this] { panelEdited(); });
    setUpKeyboard();
    // Covers only the edits that exist at this moment, hence its place after the added models.
    showTextStarts(this);
    FormCreate(this);
}

// Defined here, where the classes behind the unique_ptr members are complete; the header only
// declares them forward.
TfFvl::~TfFvl() = default;

void TfFvl::attachWindows(TfFvlG* graphWindow, TfFvlH* helpWindow) {
    graph_ = WindowOnDemand<TfFvlG>(graphWindow);
    help_ = WindowOnDemand<TfFvlH>(helpWindow);
    connectWindows();
}

void TfFvl::attachWindows(WindowOnDemand<TfFvlG>::Make makeGraph,
                          WindowOnDemand<TfFvlH>::Make makeHelp) {
    graph_ = WindowOnDemand<TfFvlG>(std::move(makeGraph));
    help_ = WindowOnDemand<TfFvlH>(std::move(makeHelp));
    connectWindows();
}

void TfFvl::makeWindows() {
    graph_.get();
    help_.get();
}

// Both attachWindows overloads call this after assigning graph_ and help_, because the callbacks
// are registered on those holders.
void TfFvl::connectWindows() {
    zoom_ = new ZoomCommands(this, graph_, help_);
    graph_.whenMade([this](TfFvlG& graph) {
        graph.onApplyExplored = [this](const ParameterSet& p,
                                       const std::vector<ExploreNumber>& numbers) {
            applyExplored(p, numbers);
        };
    });
    connectObservations();
    graph_.whenMade([this](TfFvlG& graph) { shareKeys(&graph); });
    help_.whenMade([this](TfFvlH& help) { shareKeys(&help); });
}

void TfFvl::connectHandlers() {
    using Handler = void (TfFvl::*)(QObject*);
    const auto onMenu = [this](QAction* item, Handler handler) {
        connectHandler(item, &QAction::triggered, this, dialogs_, [this, item, handler] {
            // The check marks belong to the handlers: undo the toggle Qt made on the click.
            if (item->isCheckable()) {
                // An item that was off has been switched on by Qt when this runs; it is put back
                // to off silently, and the handler then sees the old state and flips it itself.
                // The blocker ends with this block, so signals from the handler's own change still
                // go out.
                const QSignalBlocker blocker(item);
                item->setChecked(!item->isChecked());
            }
            (this->*handler)(item);
        });
    };
    // File > New and Sample leave the lesson, once it may be set aside, and end a run of the
    // field, and so the one Start is waiting for.
    const auto leavingLesson = [this](QAction* item, Handler handler) {
        connectHandler(item, &QAction::triggered, this, dialogs_, [this, item, handler] {
            if (!lessons_->maySetAside())
                return;
            lessons_->leave();
            (this->*handler)(item);
            stochastic_->clear();
        });
    };
    leavingLesson(mFileNew, &TfFvl::mFileNewClick);
    leavingLesson(mFileSample, &TfFvl::mFileSampleClick);
    onMenu(mFileExit, &TfFvl::mFileExitClick);
    onMenu(mSettingsLogistic, &TfFvl::mSettingsLogisticClick);
    onMenu(mSettingsAltFormulae, &TfFvl::mSettingsAltFormulaeClick);
    onMenu(mSettingsTime, &TfFvl::mSettingsTimeClick);
    onMenu(mHelpLV, &TfFvl::mHelpLVClick);
    onMenu(mHelpHelp, &TfFvl::mHelpHelpClick);
    onMenu(mHelpAbout, &TfFvl::mHelpAboutClick);
    connectHandler(btStart, &QPushButton::clicked, this, dialogs_,
                   [this] { btStartClick(btStart); });
    connectHandler(btPause, &QPushButton::clicked, this, dialogs_,
                   [this] { btPauseClick(btPause); });
    connectHandler(btGraph, &QPushButton::clicked, this, dialogs_,
                   [this] { btGraphClick(btGraph); });
    connectHandler(&tiLV, &QTimer::timeout, this, dialogs_, [this] { tiBacteriaTimer(&tiLV); });
}

QString TfFvl::lessonPath() const {
    return lessons_->lessonPath();
}

void TfFvl::openLesson(const QString& path) {
    lessons_->openLesson(path);
}

void TfFvl::closeEvent(QCloseEvent* event) {
    // Starts as true so that if the question itself fails with an exception, the window can still
    // be closed.
    bool mayClose = true;
    runHandler(dialogs_, [this, &mayClose] { mayClose = lessons_->maySetAside(); });
    if (mayClose)
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}

void TfFvl::dragEnterEvent(QDragEnterEvent* event) {
    if (LessonCommands::bringsLesson(event->mimeData()))
        event->acceptProposedAction();
}

void TfFvl::dropEvent(QDropEvent* event) {
    lessons_->drop(event);
}

bool TfFvl::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QMainWindow::eventFilter(watched, event);
    // Drag enter and drag move events derive from QDropEvent, so the cast holds for all three
    // types let through above.
    auto* drag = static_cast<QDropEvent*>(event);
    if (!LessonCommands::bringsLesson(drag->mimeData()))
        return QMainWindow::eventFilter(watched, event);
    if (type == QEvent::Drop)
        dropEvent(drag);
    else
        drag->acceptProposedAction();
    // Stops the event here, so a line edit under the pointer does not insert the dropped file's
    // path as text.
    return true;
}

void TfFvl::runModel(std::function<void()> then, std::function<void()> failed) {
    // A copy of the inputs travels with the callback, so a later change to parameters_ or Steps
    // can't mislabel the series when the run comes in.
    const RunInputs inputs{parameters_, Steps};
    // An empty seriesRun_ equals no inputs, so the first call, or one after a failed run, goes on
    // to compute.
    if (seriesRun_ == inputs) {
        then();
        return;
    }
    runs_->compute(inputs, [this, inputs, then = std::move(then),
                            failed = std::move(failed)](ModelRuns::Run& run) {
        runHandler(dialogs_, [&] {
            // The first click the run is in for writes it into the series; a run that failed
            // part-way leaves part of its series, which stand for no run.
            if (!run.taken) {
                // Set before the samples are moved out: a second click waiting for the same run
                // finds it taken and does not overwrite the series with emptied vectors.
                run.taken = true;
                // A new object replaces the old one instead of being written over it, so a graph
                // window still sharing the previous run keeps its samples.
                series_ = std::make_shared<const PlotRun>(
                    PlotRun{inputs.parameters, inputs.steps, std::move(run.Times),
                            std::move(run.Preys), std::move(run.Predators)});
                seriesRun_.reset();
                if (!run.error)
                    seriesRun_ = inputs;
            }
            if (run.error) {
                // Called before the rethrow, which leaves this function and hands the error to
                // runHandler; `then` is not reached.
                if (failed)
                    failed();
                std::rethrow_exception(run.error);
            }
            then();
        });
    });
}
