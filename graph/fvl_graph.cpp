// SPDX-License-Identifier: GPL-3.0-or-later
#include "fvl_graph.h"

#include "busy_cursor.h"
#include "captioned_plot.h"
#include "design_scale.h"
#include "dialog_service.h"
#include "drift.h"
#include "drift_text.h"
#include "explore_panel.h"
#include "fit_job.h"
#include "fit_panel.h"
#include "observed_csv.h"
#include "parameters.h"
#include "phase_plot.h"
#include "plot_export.h"
#include "plot_pointer.h"
#include "plot_print.h"
#include "run_csv.h"
#include "seeds_panel.h"
#include "seeds_runner.h"
#include "sweep_panel.h"
#include "sweep_plot.h"
#include "whole_file.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPixmap>
#include <QProgressDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// However small the window is made, the plot keeps a tenth of its designed size.
constexpr double kSmallestGrowth = 0.1;

// Seeds of other numbers than the run's are not drawn over it.
void dropOtherSeeds(PlotScene& scene) {
    // Whole parameter sets are compared, because the seeds' band is drawn over the deterministic
    // run of the same numbers. Drawing an equal run again keeps the seeds.
    if (scene.seeds && scene.run && !(scene.seeds->parameters == scene.run->parameters))
        scene.seeds.reset();
}

} // namespace

// A sweep running on a thread of its own.
struct TfFvlG::SweepJob {
    // The window's thread sets cancelled and the worker reads it; done goes the other way. Both
    // are atomic for that reason. The request and the parameters are filled in before the thread
    // starts and not changed while it runs. The thread has to be joined before the job is
    // destroyed, since destroying a joinable std::thread ends the program.
    std::atomic<bool> cancelled{false};
    std::atomic<int> done{0};
    core::SweepRequest request;
    ParameterSet parameters; // of the run swept
    std::thread thread;
};

// The order matters: controls added here are placed from the designed ones, fitBottomRow settles
// the widths, and only then are the laid-out sizes recorded that resizeEvent and plotScale measure
// growth from. createCommands needs acClearClicked from setUpExplore, and FormCreate makes the
// canvas that drawing needs.
TfFvlG::TfFvlG(QWidget* parent) : QWidget(parent, Qt::Window) {
    setupUi(this);
    // ahead_ draws the view that is not shown, while resized_ renders the shown canvas again at a
    // new size. Their callbacks check that a finished picture is still wanted.
    ahead_ = std::make_unique<PictureAhead>(
        this, [this](PictureAhead::Picture& picture) { tookPictureAhead(picture); });
    resized_ = std::make_unique<PictureAhead>(
        this, [this](PictureAhead::Picture& picture) { tookResizedPicture(picture); });
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    design::scaleWindow(this, this);
    design::placeWindow(this);
    // The sweep view's choice in the free space right of the designed controls.
    rbSweep = new QRadioButton(tr("Sweep"), this);
    rbSweep->setObjectName(QStringLiteral("rbSweep"));
    // Repeats the gap between the first two choices: with rbTimePlot ending at 109 and
    // rbPhasePlane starting at 120, 10 pixels are left free after cbAccurate.
    rbSweep->setGeometry(cbAccurate->geometry().right() + 1 +
                             (rbPhasePlane->x() - rbTimePlot->geometry().right() - 1),
                         cbAccurate->y(), rbSweep->sizeHint().width(), cbAccurate->height());
    rbSweep->setToolTip(tr("The lowest and highest prey and predators after a transient against "
                           "one parameter of the model: where the run settles and where it "
                           "cycles."));
    setTabOrder(cbAccurate, rbSweep);
    cbFitOrbit = new QCheckBox(tr("Fit the orbit"), this);
    cbFitOrbit->setObjectName(QStringLiteral("cbFitOrbit"));
    cbFitOrbit->setToolTip(tr("Shows the phase plane zoomed to the extent of its orbits: an axis "
                              "then need not start at 0, and its title says where it starts."));
    cbFitOrbit->resize(cbFitOrbit->sizeHint());
    cbFitOrbit->setChecked(choices_.fitOrbit);
    scene_.fitOrbit = choices_.fitOrbit;
    placeFitOrbit();
    // The seeds view's choice takes the sweep's place while a stochastic run is shown.
    rbSeeds = new QRadioButton(tr("Seeds"), this);
    rbSeeds->setObjectName(QStringLiteral("rbSeeds"));
    // Both choices share one place, and updateControls shows one of them at a time.
    rbSeeds->setGeometry(rbSweep->geometry());
    rbSeeds->hide();
    rbSeeds->setToolTip(tr("Many stochastic runs from the seed of the one shown: the median and "
                           "the 5–95 % band of both populations over the deterministic run, and "
                           "how often and when each species dies out. Needs a stochastic run: "
                           "Settings > Stochastic run, then Graph."));
    setTabOrder(rbSweep, rbSeeds);
    seedsRunner_ = std::make_unique<SeedsRunner>(this);
    seedsRunner_->onDone = [this](SeedsPlot seeds) {
        if (!scene_.run || !(seeds.parameters == scene_.run->parameters))
            return; // a run of other numbers came first
        scene_.seeds = std::move(seeds);
        ++sceneChanges_;
        scene_.view = PlotView::Seeds;
        redraw();
    };
    // Has to come before btFit is placed and the sizes are recorded, because it may widen the
    // window and move Close.
    fitBottomRow();
    // "Fit to data" in the free space at the right of the title's row.
    btFit = new QPushButton(tr("Fit to data…"), this);
    btFit->setObjectName(QStringLiteral("btFit"));
    const int fitWidth = std::max(btClose->width(), btFit->sizeHint().width());
    btFit->setGeometry(btClose->geometry().right() + 1 - fitWidth, stTitle->y() - 2, fitWidth,
                       btClose->height());
    setTabOrder(rbSweep, btFit);
    setUpExplore();
    // The reference for later resizing. A control moved or widened after this point would jump
    // back at the next resizeEvent.
    laidOutSize_ = size();
    laidOutPlot_ = imGraph->size();
    laidOutClose_ = btClose->pos();
    laidOutSave_ = btSave->pos();
    for (QWidget* control : std::initializer_list<QWidget*>{
             rbTimePlot, rbPhasePlane, btKeep, btClearKept, cbAccurate, rbSweep, rbSeeds})
        bottomRow_.emplace_back(control, control->pos());
    // Narrower, Close and then Save come up to the last control on the left, keeping their
    // gap; lower, the row stays below the plot at its smallest.
    const int gap = btClose->x() - btSave->geometry().right();
    // The width gives up the slack between the left controls and Save. In a window 800 wide with
    // Save at 500, rbSweep ending at 399 and a gap of 11, the slack is 90 and the minimum 710. The
    // height gives up nine tenths of the plot, matching the floor in plotScale.
    setMinimumSize(width() - (btSave->x() - rbSweep->geometry().right() - gap),
                   height() - static_cast<int>(laidOutPlot_.height() * (1 - kSmallestGrowth)));
    connect(btClose, &QPushButton::clicked, this, [this] { btCloseClick(btClose); });
    createCommands();
    createFitCommands();
    // A plain QWidget does not close on Escape as a QDialog does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { btCloseClick(btClose); });
    // canvas_ is empty until this call, and drawPlot and pictureCanvas dereference it.
    FormCreate(this);
    stDrift->hide();
    updateControls();
}

// Each command is a single QAction shared by Save's menu, the plot's context menu and, for some, a
// button. updateSaveCommands can therefore enable or disable it everywhere at once.
void TfFvlG::createCommands() {
    const auto command = [this](const QString& text, const QKeySequence& key, auto handler) {
        auto* action = new QAction(text, this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // Called when a file is written, not when the command is made, so the picture has the plot and
    // the caption choice of that moment.
    const auto picture = [this]() -> Canvas& { return pictureCanvas(choices_.pictureCaptions); };
    acSavePng = command(tr("Save as PNG…"), QKeySequence::Save, [this, picture] {
        saveWith(tr("Save the plot as PNG"), tr("PNG pictures (*.png)"), QStringLiteral("png"),
                 [picture](const QString& file) { return savePlotPng(picture(), file, 1); });
    });
    acSavePng2x = command(tr("Save as PNG, twice as sharp…"), {}, [this, picture] {
        saveWith(tr("Save the plot as PNG, twice as sharp"), tr("PNG pictures (*.png)"),
                 QStringLiteral("png"),
                 [picture](const QString& file) { return savePlotPng(picture(), file, 2); });
    });
    acSaveSvg = command(tr("Save as SVG…"), {}, [this, picture] {
        saveWith(tr("Save the plot as SVG"), tr("SVG pictures (*.svg)"), QStringLiteral("svg"),
                 [this, picture](const QString& file) {
                     return savePlotSvg(picture(), file, stTitle->text());
                 });
    });
    acPictureCaptions = new QAction(tr("Title and parameter line in pictures"), this);
    acPictureCaptions->setCheckable(true);
    acPictureCaptions->setChecked(choices_.pictureCaptions);
    acPictureCaptions->setToolTip(tr("PNG and SVG pictures and copies of the plot carry the "
                                     "title and the parameter line above it."));
    connect(acPictureCaptions, &QAction::toggled, this, [this](bool on) {
        choices_.pictureCaptions = on;
        writeGraphChoices(choices_);
    });
    acExportCsv = command(tr("Export samples as CSV…"), {}, [this] {
        saveWith(tr("Export the samples as CSV"), tr("CSV files (*.csv)"), QStringLiteral("csv"),
                 [this](const QString& file) {
                     // An empty reason means success; saveWith shows any other text as an error.
                     const QString reason = writeWholeFile(file, runCsvBytes());
                     return reason.isEmpty() ? QString()
                                             : QCoreApplication::translate(
                                                   "PlotExport", "Cannot write \"%1\": %2")
                                                   .arg(file, reason);
                 });
    });
    createCsvChoices();
    acCopy = command(tr("Copy"), QKeySequence::Copy, [this] { copyPlot(); });
    acPrint = command(tr("Print…"), QKeySequence::Print, [this] { showPrintPreview(); });
    acKeep = command(tr("Keep this run"), {}, [this] { keepRun(); });
    acClearKept = command(tr("Clear kept runs"), {}, [this] { clearKeptRuns(); });

    const auto separator = [this] {
        auto* line = new QAction(this);
        line->setSeparator(true);
        return line;
    };
    auto* saveMenu = new QMenu(btSave);
    saveMenu->addActions({acSavePng, acSavePng2x, acSaveSvg, acPictureCaptions, separator(),
                          acExportCsv, csvChoices->menuAction(), separator(), acCopy, acPrint});
    btSave->setMenu(saveMenu);
    // With this policy Qt builds the context menu from the actions added to the label, in the
    // order given.
    imGraph->setContextMenuPolicy(Qt::ActionsContextMenu);
    imGraph->addActions({acKeep, acClearKept, acClearClicked, separator(), acSavePng, acSavePng2x,
                         acSaveSvg, acPictureCaptions, separator(), acExportCsv,
                         csvChoices->menuAction(), separator(), acCopy, acPrint});

    connect(btKeep, &QPushButton::clicked, acKeep, &QAction::trigger);
    connect(btClearKept, &QPushButton::clicked, acClearKept, &QAction::trigger);
    for (const auto& choice :
         {std::pair{rbTimePlot, PlotView::Time}, std::pair{rbPhasePlane, PlotView::PhasePlane},
          std::pair{rbSweep, PlotView::Sweep}, std::pair{rbSeeds, PlotView::Seeds}}) {
        const PlotView view = choice.second;
        // A change of choice fires toggled twice, once for the button switched off. Only the one
        // switched on sets the view.
        connect(choice.first, &QRadioButton::toggled, this, [this, view](bool on) {
            if (on)
                setView(view);
        });
    }
    // clicked is used besides toggled because it also comes when the button is already on, so
    // another click on Sweep or Seeds brings a closed panel back. The setChecked calls in
    // updateControls do not send it.
    connect(rbSweep, &QRadioButton::clicked, this, [this] { showSweepPanel(); });
    connect(rbSeeds, &QRadioButton::clicked, this, [this] { showSeedsPanel(); });
    connect(cbAccurate, &QCheckBox::toggled, this, [this](bool on) { setShowAccurate(on); });
    connect(cbFitOrbit, &QCheckBox::toggled, this, [this](bool on) { setFitOrbit(on); });
    cbAccurate->setToolTip(
        tr("Draws an accurate solution of the same equations, thin, dashed and dark grey over "
           "the Euler run, and says how far the Euler run drifts from it."));
}

void TfFvlG::createCsvChoices() {
    csvChoices = new QMenu(tr("CSV choices"), this);
    auto* rows = new QActionGroup(this);
    // Ties a menu entry to one bool of choices_ through a pointer to member. The tick is set
    // before the connection is made, so building the menu does not write the settings.
    const auto choice = [this](const QString& text, bool checked, bool GraphChoices::*field) {
        QAction* action = csvChoices->addAction(text);
        action->setCheckable(true);
        action->setChecked(checked);
        connect(action, &QAction::toggled, this, [this, field](bool on) {
            choices_.*field = on;
            writeGraphChoices(choices_);
        });
        return action;
    };
    // Needs no handler of its own: the group is exclusive, so picking this entry unticks
    // acCsvYearly, whose handler then stores false.
    acCsvEverySample = csvChoices->addAction(tr("Every sample"));
    acCsvEverySample->setCheckable(true);
    acCsvEverySample->setChecked(!choices_.csvYearly);
    acCsvYearly = choice(tr("One row a year"), choices_.csvYearly, &GraphChoices::csvYearly);
    rows->addAction(acCsvEverySample);
    rows->addAction(acCsvYearly);
    csvChoices->addSeparator();
    acCsvSpeciesNames = choice(tr("Species names as column names"), choices_.csvSpeciesNames,
                               &GraphChoices::csvSpeciesNames);
    acCsvLocal =
        choice(tr("For spreadsheets in my language"), choices_.csvLocal, &GraphChoices::csvLocal);
    acCsvLocal->setToolTip(tr("Semicolons between the columns and a decimal comma, where your "
                              "language writes numbers with a decimal comma."));
    csvChoices->setToolTipsVisible(true);
}

// The picture makers go first, as their callbacks use this window. The jobs follow while the
// members they work with still exist; cancelSweep waits for its thread to end.
TfFvlG::~TfFvlG() {
    ahead_.reset();
    resized_.reset();
    cancelFit();
    cancelSweep();
    cancelSeeds();
    // The pointer's event filter asks this window for its scale: it goes before the window is
    // taken apart, which moves the focus and so sends it events.
    delete pointer_;
    pointer_ = nullptr;
}

void TfFvlG::showSeedsPanel() {
    // Seeds repeat a stochastic run, so without one there is nothing to offer.
    if (!scene_.run || !scene_.stochastic)
        return;
    if (seedsPanel_ == nullptr) {
        seedsPanel_ = new SeedsPanel(this);
        seedsPanel_->onRun = [this](const core::SeedsRequest& request) { startSeeds(request); };
    }
    // Passed on at each opening, since the panel outlives the run it was made for.
    seedsPanel_->setRun(scene_.run->parameters, scene_.run->Steps, stochasticSeed_);
    seedsPanel_->show();
    seedsPanel_->raise();
    seedsPanel_->activateWindow();
}

void TfFvlG::startSeeds(const core::SeedsRequest& request) {
    // A sweep and a batch of seeds do not run side by side; startSweep cancels the seeds in turn.
    cancelSweep();
    if (scene_.run)
        seedsRunner_->start(request, scene_.run->parameters);
}

void TfFvlG::cancelSeeds() {
    seedsRunner_->cancel();
}

bool TfFvlG::seedsRunning() const {
    return seedsRunner_->running();
}

QProgressDialog* TfFvlG::seedsProgress() const {
    return seedsRunner_->progress();
}

void TfFvlG::showSweepPanel() {
    if (!scene_.run)
        return;
    if (sweepPanel_ == nullptr) {
        sweepPanel_ = new SweepPanel(this);
        sweepPanel_->onRun = [this](const core::SweepRequest& request) { startSweep(request); };
    }
    sweepPanel_->setRun(scene_.run->parameters, scene_.run->Steps);
    sweepPanel_->show();
    sweepPanel_->raise();
    sweepPanel_->activateWindow();
}

// The work is split over threads: a worker runs core::runSweep and stores its progress in the job,
// a timer in the window's thread copies that to the dialog, and the finished points come back
// through a queued call to finishSweep.
void TfFvlG::startSweep(const core::SweepRequest& request) {
    // Ends and joins a sweep still running before sweepJob_ is replaced below.
    cancelSweep();
    cancelSeeds();
    auto job = std::make_unique<SweepJob>();
    job->request = request;
    if (scene_.run)
        job->parameters = scene_.run->parameters;
    // The worker and the timer use this plain pointer. It stays valid for the worker because
    // cancelSweep joins the thread before it frees the job.
    SweepJob* running = job.get();
    sweepJob_ = std::move(job);
    // The maximum is at least 1: a range from 0 to 0 would turn the bar into a busy indicator
    // without progress.
    sweepProgress_ =
        new QProgressDialog(tr("Sweeping %1…").arg(sweptParameterName(request.parameter)),
                            tr("Cancel"), 0, std::max(request.values, 1), this);
    sweepProgress_->setWindowTitle(tr("Sweep"));
    sweepProgress_->setWindowModality(Qt::WindowModal);
    // By default the dialog resets and hides itself on reaching its maximum. It has to stay until
    // finishSweep has taken the points.
    sweepProgress_->setAutoClose(false);
    sweepProgress_->setAutoReset(false);
    // Without this the dialog would wait to see whether the work takes long before showing itself.
    sweepProgress_->setMinimumDuration(0);
    sweepProgress_->setValue(0);
    sweepProgress_->show();
    connect(sweepProgress_, &QProgressDialog::canceled, this, [this] { cancelSweep(); });
    sweepTimer_ = new QTimer(this);
    connect(sweepTimer_, &QTimer::timeout, this, [this, running] {
        if (sweepProgress_ != nullptr && sweepJob_.get() == running)
            sweepProgress_->setValue(running->done.load());
    });
    sweepTimer_->start(50);
    // Started last, when the job is complete. The callback's return value tells runSweep whether
    // to go on, so a cancellation takes effect at the next progress report.
    running->thread = std::thread([this, running] {
        std::vector<core::SweepPoint> points =
            core::runSweep(running->request, std::max(1u, std::thread::hardware_concurrency()),
                           [running](int done) {
                               running->done.store(done);
                               return !running->cancelled.load();
                           });
        // A cancelled sweep posts nothing, so its incomplete points are not plotted.
        if (running->cancelled.load())
            return;
        // Widgets and scene_ belong to the window's thread, so the result is queued to it, with
        // the points moved along. finishSweep returns at once if sweepJob_ no longer holds this
        // job.
        QMetaObject::invokeMethod(
            this,
            [this, running, points = std::move(points)]() mutable {
                finishSweep(running, std::move(points));
            },
            Qt::QueuedConnection);
    });
}

// Serves both to stop a running sweep and to clear up after a finished one, and does nothing when
// there is none. It blocks until the worker has returned, which takes at most until the next
// progress callback.
void TfFvlG::cancelSweep() {
    if (sweepJob_) {
        sweepJob_->cancelled.store(true);
        if (sweepJob_->thread.joinable())
            sweepJob_->thread.join();
        sweepJob_.reset();
    }
    delete sweepTimer_;
    sweepTimer_ = nullptr;
    if (sweepProgress_ != nullptr) {
        // Disconnected first, so that closing the dialog cannot call this method again through
        // canceled. It is deleted later because this call may come from the dialog's own signal.
        sweepProgress_->disconnect(this);
        sweepProgress_->hide();
        sweepProgress_->deleteLater();
        sweepProgress_ = nullptr;
    }
}

void TfFvlG::finishSweep(SweepJob* job, std::vector<core::SweepPoint> points) {
    if (sweepJob_.get() != job)
        return;
    // Built before cancelSweep, which destroys the job that the parameters and the request are
    // read from.
    SweepPlot sweep{job->parameters, job->request.parameter, std::move(points)};
    cancelSweep();
    scene_.sweep = std::move(sweep);
    ++sceneChanges_;
    scene_.view = PlotView::Sweep;
    redraw();
}

void TfFvlG::showRun(PlotRun run, DialogService& dialogs) {
    showRun(std::make_shared<const PlotRun>(std::move(run)), dialogs);
}

// Shows an Euler run and clears what belonged to the one before: the stochastic run, clicked
// orbits, accurate solution and the summary of a fit. Kept runs and the last sweep stay in the
// scene, and seeds of equal numbers do too.
void TfFvlG::showRun(SharedRun run, DialogService& dialogs) {
    dialogs_ = &dialogs;
    scene_.run = std::move(run);
    // Raised before drawOtherViewAhead and redraw, because both mark their pictures with this
    // count.
    ++sceneChanges_;
    scene_.stochastic.reset();
    dropOtherSeeds(scene_);
    // Seeds belong to the stochastic run: the Euler run's choice is the sweep.
    cancelSeeds();
    if (seedsPanel_ != nullptr)
        seedsPanel_->hide();
    // The Seeds choice is hidden without a stochastic run, so its view cannot stay selected.
    if (scene_.view == PlotView::Seeds)
        scene_.view = PlotView::Time;
    scene_.clicked.clear();
    explorePanel_->setRun(scene_.run->parameters);
    scene_.accurate.reset();
    reference_.reset();
    runKept_ = false;
    stFit->hide(); // the summary of a fit belongs to the fitted run
    // The other view is drawn ahead while this one is drawn.
    drawOtherViewAhead();
    redraw();
}

// A stochastic run on show counts as a different one even with equal numbers, since the plot then
// holds more than the Euler run.
bool TfFvlG::showsRun(const ParameterSet& parameters, qint32 steps) const {
    return scene_.run && !scene_.stochastic && scene_.run->parameters == parameters &&
           scene_.run->Steps == steps;
}

void TfFvlG::setView(PlotView view) {
    if (view == scene_.view)
        return;
    // sceneChanges_ is not raised: the scene's content is the same, which lets drawScene swap in a
    // picture already made of the other view.
    scene_.view = view;
    redraw();
    // redraw returns early when there is no run, and the choices still have to follow the view.
    updateControls();
}

void TfFvlG::keepRun() {
    // runKept_ stops the same run from being kept twice. It is cleared when another run is shown
    // or the kept runs are cleared.
    if (!scene_.run || runKept_)
        return;
    scene_.kept.keep(scene_.run);
    ++sceneChanges_;
    runKept_ = true;
    redraw();
}

void TfFvlG::clearKeptRuns() {
    scene_.kept.clear();
    ++sceneChanges_;
    // The shown run is no longer among the kept ones, so it may be kept again.
    runKept_ = false;
    redraw();
    updateControls();
}

// Works both as the box's handler and when called from code, which is why the box is set with its
// signals blocked. Switching off leaves reference_ in place, so switching on again for the same
// run costs no new solution.
void TfFvlG::setShowAccurate(bool on) {
    if (on == showAccurate_)
        return;
    showAccurate_ = on;
    ++sceneChanges_;
    {
        const QSignalBlocker blocker(cbAccurate);
        cbAccurate->setChecked(on);
    }
    redraw();
}

void TfFvlG::setFitOrbit(bool on) {
    {
        const QSignalBlocker blocker(cbFitOrbit);
        cbFitOrbit->setChecked(on);
    }
    if (on == scene_.fitOrbit)
        return;
    scene_.fitOrbit = on;
    ++sceneChanges_;
    choices_.fitOrbit = on;
    writeGraphChoices(choices_);
    redraw();
}

// Solves on first use and remembers the result for the run shown; showing another run resets it.
// Returns null while the accurate solution is switched off or there is no run. The pointer leads
// into reference_ and holds until that is reset.
const ReferenceSolution* TfFvlG::reference() {
    if (!showAccurate_ || !scene_.run)
        return nullptr;
    if (!reference_) {
        const BusyCursor busy;
        reference_ = referenceSolution(scene_.run->parameters, scene_.run->Steps);
    }
    return &*reference_;
}

void TfFvlG::showStochasticRun(SharedRun deterministic, PlotRun stochastic,
                               DialogService& dialogs) {
    dialogs_ = &dialogs;
    // Checked before scene_.run is replaced, because the comparison needs the old run. Seeds being
    // computed for the same numbers may go on.
    if (!scene_.run || !(scene_.run->parameters == deterministic->parameters))
        cancelSeeds();
    scene_.run = std::move(deterministic);
    scene_.stochastic = std::make_shared<const PlotRun>(std::move(stochastic));
    ++sceneChanges_;
    // No accurate solution is drawn over a stochastic run; shareAccurateSolution gives null for
    // it.
    scene_.accurate.reset();
    dropOtherSeeds(scene_);
    // A sweep runs the Euler model: the stochastic run's choice is the seeds.
    cancelSweep();
    if (sweepPanel_ != nullptr)
        sweepPanel_->hide();
    if (scene_.view == PlotView::Sweep)
        scene_.view = PlotView::Time;
    scene_.clicked.clear();
    explorePanel_->setRun(scene_.run->parameters);
    reference_.reset();
    runKept_ = false;
    drawOtherViewAhead();
    redraw();
}

// Brings the picture, the drift line, the accessible description and the controls in line with
// scene_. Seeds and sweep have texts of their own and return early; the two views of a run share
// the rest.
void TfFvlG::redraw() {
    if (shownView() == PlotView::Seeds) {
        // Relies on shownView() answering Seeds only while scene_.seeds is set. The picture is
        // drawn directly, without drawScene's record of what the canvas holds, so the next
        // drawScene does not mistake it for a view of its own.
        drawPlot(
            [this](Canvas& canvas, const PlotGeometry& g) { drawPlotScene(canvas, g, scene_); });
        stDrift->hide();
        imGraph->setAccessibleDescription(seedsDescription(*scene_.seeds));
        updateControls();
        return;
    }
    if (shownView() == PlotView::Sweep) {
        drawScene();
        stDrift->hide();
        imGraph->setAccessibleDescription(scene_.sweep ? sweepDescription(*scene_.sweep)
                                                       : QString());
        updateControls();
        return;
    }
    imGraph->setAccessibleDescription(runDescription_);
    if (!scene_.run)
        return;
    const PlotRun& run = *scene_.run;
    // Before drawScene, because this puts the accurate solution into the scene that is drawn.
    const ReferenceSolution* accurate = shareAccurateSolution();
    drawScene();
    if (accurate != nullptr) {
        // When the solution stopped early, its last sample gives the time: 501 accurate samples
        // end at run.Times[500]. The comparison of sizes below keeps that index inside the run.
        QString statement = driftStatement(eulerDrift(run.parameters, run.Preys, run.Predators,
                                                      accurate->Preys, accurate->Predators));
        // A solution that stops early says where and why, as the export tool does.
        if (accurate->end != ReferenceEnd::Complete && !accurate->Preys.empty() &&
            accurate->Preys.size() <= run.Times.size())
            statement = referenceEndMessage(accurate->end, run.Times[accurate->Preys.size() - 1]) +
                        u' ' + statement;
        stDrift->setText(statement);
    }
    stDrift->setVisible(accurate != nullptr);
    updateControls();
}

// Puts the remembered solution into the scene as a run with the Euler run's times, and takes it
// out when it is not wanted. The scene has its own copy, while the returned pointer leads to the
// original for the drift statement.
const ReferenceSolution* TfFvlG::shareAccurateSolution() {
    const ReferenceSolution* accurate = scene_.stochastic ? nullptr : reference();
    // Made once for the run shown: a redraw shares it.
    if (accurate == nullptr)
        scene_.accurate.reset();
    else if (!scene_.accurate)
        scene_.accurate = std::make_shared<const PlotRun>(
            PlotRun{scene_.run->parameters, scene_.run->Steps, scene_.run->Times, accurate->Preys,
                    accurate->Predators});
    return accurate;
}

void TfFvlG::updateControls() {
    // Without a run the choice stays open. With one, it needs both species.
    const bool phasePlaneDrawn = !scene_.run || hasPhasePlane(*scene_.run);
    rbPhasePlane->setEnabled(phasePlaneDrawn);
    rbPhasePlane->setToolTip(
        phasePlaneDrawn
            ? tr("Predators against prey. The classical orbit closes, but the Euler method "
                 "takes fixed steps along the tangent, which leads out of each orbit onto a "
                 "slightly larger one: the orbit drawn spirals slowly outward instead.")
            : tr("A run with a single species has no phase plane: it needs both prey and "
                 "predators at the start."));
    // The designed name is saved on the first call, before the line below overwrites it for the
    // other views.
    if (designedAccessibleName_.isEmpty())
        designedAccessibleName_ = imGraph->accessibleName();
    const PlotView shown = shownView();
    imGraph->setAccessibleName(
        shown == PlotView::PhasePlane ? tr("Phase plane: predators against prey")
        : shown == PlotView::Sweep    ? tr("Sweep: the lowest and highest prey and predators "
                                              "against a parameter")
        : shown == PlotView::Seeds
            ? tr("Seeds: many stochastic runs and the share in which each species died out")
            : designedAccessibleName_);
    {
        // All four are blocked, because checking one radio button unchecks another and toggled
        // would call setView in the middle of an update. The button checked is that of the view
        // really drawn, which need not be the one asked for.
        const QSignalBlocker time(rbTimePlot);
        const QSignalBlocker phase(rbPhasePlane);
        const QSignalBlocker sweep(rbSweep);
        const QSignalBlocker seeds(rbSeeds);
        (shown == PlotView::PhasePlane ? rbPhasePlane
         : shown == PlotView::Sweep    ? rbSweep
         : shown == PlotView::Seeds    ? rbSeeds
                                       : rbTimePlot)
            ->setChecked(true);
    }
    rbSweep->setEnabled(scene_.run != nullptr);
    // The runs at once of the model shown: a sweep of the Euler run, seeds of the stochastic one.
    rbSweep->setVisible(scene_.stochastic == nullptr);
    rbSeeds->setVisible(scene_.stochastic != nullptr);
    cbFitOrbit->setVisible(shown == PlotView::PhasePlane);
    updateSaveCommands();
}

void TfFvlG::updateSaveCommands() {
    const bool shown = scene_.run != nullptr || scene_.sweep.has_value();
    for (QAction* action : {acSavePng, acSavePng2x, acSaveSvg, acExportCsv, acCopy, acPrint})
        action->setEnabled(shown);
    // The buttons below copy the state of their actions, so the rule for keeping stands in one
    // place.
    acKeep->setEnabled(shown && !runKept_);
    acClearKept->setEnabled(!scene_.kept.runs().empty());
    btKeep->setEnabled(acKeep->isEnabled());
    btClearKept->setEnabled(acClearKept->isEnabled());
    acClearClicked->setEnabled(!scene_.clicked.empty());
    explorePanel_->btClearClicked->setEnabled(acClearClicked->isEnabled());
    btSave->setEnabled(shown);
}

// The table follows the view: the sweep's points, the seeds' result or, for both views of a run,
// its samples with the accurate solution if that is switched on.
QByteArray TfFvlG::runCsvBytes() {
    if (shownView() == PlotView::Sweep)
        return scene_.sweep ? sweepCsv(scene_.sweep->points) : QByteArray();
    if (shownView() == PlotView::Seeds)
        return seedsCsv(scene_.seeds->result);
    if (!scene_.run)
        return {};
    const PlotRun& run = *scene_.run;
    RunCsvOptions options;
    // One row a year is reached by writing each kSamplesPerYear-th sample.
    options.every = choices_.csvYearly ? kSamplesPerYear : 1;
    if (choices_.csvSpeciesNames) {
        options.preyColumn = run.parameters.PreyName;
        options.predatorColumn = run.parameters.PredatorName;
    }
    // Has to come after the column names and before the export, since the observed columns added
    // below take their separator and decimal point from these options.
    if (choices_.csvLocal)
        options = forSpreadsheetsIn(options, QLocale());
    return withObservedColumns(runCsv(run.Times, run.Preys, run.Predators, options, reference()),
                               scene_.observed, options.separator, options.decimalPoint);
}

// A species absent from the start is left out. Prey "Snow hare" and predator "Lynx" in the phase
// plane give "Snow-hare-Lynx-phase-plane.png". A CSV file of a run names no view, because both
// views export the same samples.
QString TfFvlG::proposedFileName(const QString& suffix) const {
    QStringList parts;
    if (scene_.run) {
        const ParameterSet& p = scene_.run->parameters;
        if (p.Prey0 != 0)
            parts << p.PreyName;
        if (p.Predator0 != 0)
            parts << p.PredatorName;
    }
    if (shownView() == PlotView::Sweep && scene_.sweep)
        parts << tr("sweep") + u'-' + sweptParameterName(scene_.sweep->parameter);
    else if (shownView() == PlotView::Seeds)
        parts << tr("seeds");
    else if (suffix != u"csv")
        parts << (shownView() == PlotView::PhasePlane ? tr("phase-plane") : tr("time-plot"));
    // Matches runs of spaces and of characters that file names may not hold on some systems; a
    // whole run becomes one hyphen.
    static const QRegularExpression unsafe(QStringLiteral("[\\s/\\\\:*?\"<>|]+"));
    QString name = parts.join(u'-');
    name.replace(unsafe, QStringLiteral("-"));
    return name + u'.' + suffix;
}

// The common course of the save commands: propose a name, ask, then call write, which returns an
// empty string on success or the reason for the failure. dialogs_ is null until the first run has
// been shown.
void TfFvlG::saveWith(const QString& caption, const QString& filter, const QString& suffix,
                      const std::function<QString(const QString&)>& write) {
    if (!scene_.run || dialogs_ == nullptr)
        return;
    const QString folder = saveFolder_.isEmpty() ? QDir::homePath() : saveFolder_;
    const QString file = dialogs_->getSaveFileName(
        caption, QDir(folder).filePath(proposedFileName(suffix)), filter, suffix);
    if (file.isEmpty())
        return;
    // Remembered for the next proposal, whichever format is saved then.
    saveFolder_ = QFileInfo(file).absolutePath();
    if (const QString failure = write(file); !failure.isEmpty())
        dialogs_->error(caption, failure);
}

void TfFvlG::showPrintPreview() {
    if (!scene_.run || dialogs_ == nullptr)
        return;
    // The caption choice is read inside the drawing function, so a change made in the preview
    // applies the next time the pages are drawn.
    dialogs_->printPreview(
        tr("Print the plot"),
        [this](QPrinter& printer) {
            if (!printPlot(pictureCanvas(choices_.printCaptions), printer))
                dialogs_->error(tr("Print the plot"), tr("The printer could not be started."));
        },
        {{tr("Title and parameter line"), choices_.printCaptions, [this](bool on) {
              choices_.printCaptions = on;
              writeGraphChoices(choices_);
          }}});
}

void TfFvlG::copyPlot() {
    if (scene_.run)
        QGuiApplication::clipboard()->setImage(pictureCanvas(choices_.pictureCaptions).bitmap());
}

// Returns the live canvas or, with captions, a copy in captioned_ that is made anew on each call.
// A reference to that copy is good only until the next captioned call.
Canvas& TfFvlG::pictureCanvas(bool captions) {
    if (!captions)
        return *canvas_;
    captioned_ = captionedPlot(*canvas_, stTitle->text(), stLV->text());
    return *captioned_;
}

void TfFvlG::FormCreate(QObject*) {
    // The designed geometry, not the scaled one: drawing takes place in designed units, and the
    // scale comes in when showPicture renders the canvas.
    GraphWidth = design::designedGeometry(imGraph).width();
    GraphHeight = design::designedGeometry(imGraph).height();
    const PlotGeometry plot = plotGeometryFor(GraphWidth, GraphHeight);
    XLeft = plot.XLeft;
    XRight = plot.XRight;
    YTop = plot.YTop;
    YBottom = plot.YBottom;
    // Neither drawn on nor shown: the canvas keeps a bitmap of its own. Its pixels stay
    // unset, which spares the start-up a fill of 2.7 MB.
    GraphBitmap = QImage(GraphWidth, GraphHeight, QImage::Format_RGB32);
    canvas_.emplace(GraphBitmap.width(), GraphBitmap.height());
}

void TfFvlG::btCloseClick(QObject*) {
    close();
}

void TfFvlG::setCaptions(const QString& title, const QString& parameterLine) {
    for (const auto& [label, text] : {std::pair{stTitle, title}, std::pair{stLV, parameterLine}}) {
        label->setText(text);
        // A label is widened for a longer text but not narrowed for a shorter one.
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }
}

// Draws on the canvas and declares the pictures made from it out of date. The higher
// canvasChanges_ lets tookResizedPicture refuse a rendering of the old content, and a shownScale_
// of 0, which no real scale equals, makes showPicture render again. A hidden window gets its
// picture in showEvent.
void TfFvlG::drawPlot(const std::function<void(Canvas&, const PlotGeometry&)>& draw) {
    draw(*canvas_, plotGeometry());
    ++canvasChanges_;
    drawn_.reset();
    shownScale_ = 0;
    if (isVisible())
        showPicture();
}

namespace {

// A picture drawn ahead is known by its view and the count of the scene's changes it shows.
quint64 aheadTag(PlotView view, quint64 changes) {
    // The view takes the lowest three bits, so its value has to stay below 8. Count 5 with view
    // value 1 gives 5 * 8 + 1 = 41, and tookPictureAhead gets them back as 41 & 7 = 1 and 41 >> 3
    // = 5.
    return changes << 3 | static_cast<quint64>(view);
}

} // namespace

// Puts the shown view on the canvas with as little drawing as possible. It looks for the picture
// on the canvas itself, then in otherView_, then in ahead_, and draws only if none has this view
// at the current change count. Switching between two views of an unchanged scene therefore just
// swaps them.
void TfFvlG::drawScene() {
    const PlotView view = shownView();
    if (drawn_ && drawn_->first == view && drawn_->second == sceneChanges_)
        return;
    // The canvas holds another view of the same scene, worth keeping for the way back. After a
    // change of the scene it is out of date and is dropped.
    const bool keep = drawn_ && drawn_->second == sceneChanges_;
    std::optional<KeptPicture> taken;
    if (otherView_ && otherView_->view == view && otherView_->changes == sceneChanges_) {
        taken = std::move(otherView_);
    } else if (auto ahead = ahead_->take(aheadTag(view, sceneChanges_))) {
        QPixmap pixmap = QPixmap::fromImage(std::move(ahead->image));
        pixmap.setDevicePixelRatio(devicePixelRatioF());
        taken = KeptPicture{view, sceneChanges_, std::move(ahead->canvas), pixmap, ahead->scale};
    }
    // Cleared after the picture wanted has been moved out of it and before the outgoing one is put
    // in.
    otherView_.reset();
    if (keep) {
        otherView_ = KeptPicture{drawn_->first, sceneChanges_, std::move(*canvas_), shownPicture_,
                                 shownScale_};
        // The old canvas was moved into otherView_, so a fresh one is needed to draw on.
        canvas_.emplace(GraphBitmap.width(), GraphBitmap.height());
    }
    if (!taken) {
        drawPlot(
            [this](Canvas& canvas, const PlotGeometry& g) { drawPlotScene(canvas, g, scene_); });
        // After drawPlot, which resets drawn_.
        drawn_.emplace(view, sceneChanges_);
        return;
    }
    *canvas_ = std::move(taken->canvas);
    // The canvas has other content now, so a resized rendering still under way for the old one
    // must not be accepted.
    ++canvasChanges_;
    shownPicture_ = taken->picture;
    shownScale_ = taken->scale;
    stretchedShown_ = false;
    drawn_.emplace(view, sceneChanges_);
    if (isVisible()) {
        // Set directly because showPicture does nothing when the scale is already right. If the
        // window was resized since the picture was made, showPicture replaces it with one rendered
        // at the present scale.
        imGraph->setPixmap(shownPicture_);
        showPicture();
    }
}

// Prepares the counterpart of the time plot or phase plane, so that changing between them need not
// wait. Sweep and Seeds have no such counterpart.
void TfFvlG::drawOtherViewAhead() {
    const PlotView shown = shownView();
    if (!scene_.run || (shown != PlotView::Time && shown != PlotView::PhasePlane))
        return;
    // The accurate solution has to be in the scene before it is copied, or the picture drawn ahead
    // would lack the line that redraw shows under the same tag.
    shareAccurateSolution();
    PlotScene other =
        runScene(scene_, shown == PlotView::Time ? PlotView::PhasePlane : PlotView::Time);
    // The other view cannot be shown for this run, as with the phase plane of a single species.
    if (::shownView(other) != other.view)
        return;
    const PlotGeometry g = plotGeometry();
    const QSize size = GraphBitmap.size();
    // The job captures its own scene, geometry and size, and not this, so later changes in the
    // window do not reach a drawing under way.
    ahead_->request(
        aheadTag(other.view, sceneChanges_),
        [other = std::move(other), g, size] {
            Canvas canvas(size.width(), size.height());
            drawPlotScene(canvas, g, other);
            return canvas;
        },
        plotScale() * devicePixelRatioF());
}

// Receives a picture from ahead_ and stores it for drawScene. It is dropped if the scene has
// changed since the request, or if that view is already on the canvas or in otherView_.
void TfFvlG::tookPictureAhead(PictureAhead::Picture& picture) {
    const auto view = static_cast<PlotView>(picture.tag & 7);
    const quint64 changes = picture.tag >> 3;
    if (changes != sceneChanges_ || (drawn_ && *drawn_ == std::pair{view, changes}) ||
        (otherView_ && otherView_->view == view && otherView_->changes == changes))
        return;
    QPixmap pixmap = QPixmap::fromImage(std::move(picture.image));
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    otherView_ = KeptPicture{view, changes, std::move(picture.canvas), pixmap, picture.scale};
}

// Remembered as well as set, because redraw puts it back when the user returns from a view with a
// description of its own.
void TfFvlG::describePlot(const QString& description) {
    runDescription_ = description;
    if (shownView() != PlotView::Sweep)
        imGraph->setAccessibleDescription(description);
}

void TfFvlG::showModeless() {
    // A minimised window comes back as it was before.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// Each control of the bottom row is at least as wide as its caption needs: the controls after
// a widened one move right, Save and Close widen to the left, and the window widens when the
// row would reach Save.
void TfFvlG::fitBottomRow() {
    // Distances here go from one control's right(), its last pixel, to the next control's x, which
    // explains the + 1 in the sums below.
    const int gap = btClose->x() - btSave->geometry().right();
    const int margin = width() - btClose->geometry().right();
    int shift = 0;
    for (QWidget* control : std::initializer_list<QWidget*>{rbTimePlot, rbPhasePlane, btKeep,
                                                            btClearKept, cbAccurate, rbSweep}) {
        QRect place = control->geometry().translated(shift, 0);
        int wanted = control->sizeHint().width();
        // rbSeeds takes the same place, so the wider caption of the two decides.
        if (control == rbSweep)
            wanted = std::max(wanted, rbSeeds->sizeHint().width());
        if (wanted > place.width()) {
            // The shift adds up along the row: a control 80 wide that needs 95 moves all later
            // ones 15 pixels right.
            shift += wanted - place.width();
            place.setWidth(wanted);
        }
        control->setGeometry(place);
    }
    rbSeeds->setGeometry(rbSweep->geometry());
    const int closeWidth = std::max(btClose->width(), btClose->sizeHint().width());
    const int saveWidth = std::max(btSave->width(), btSave->sizeHint().width());
    // Keeps the right margin. In a window 800 wide with Close ending at 789 the margin is 11, and
    // a Close 90 wide starts at 800 - 11 - 90 + 1 = 700 and again ends at 789.
    int closeX = width() - margin - closeWidth + 1;
    int saveX = closeX - gap - saveWidth + 1;
    // How far the row would run into the gap before Save. The window grows by that much, and both
    // buttons move along with its right edge.
    const int over = std::max(0, rbSweep->geometry().right() + gap - saveX);
    if (over > 0) {
        resize(width() + over, height());
        saveX += over;
        closeX += over;
    }
    btSave->setGeometry(saveX, btSave->y(), saveWidth, btSave->height());
    btClose->setGeometry(closeX, btClose->y(), closeWidth, btClose->height());
}

// At the right of the title's row, its right edge with the plot's.
void TfFvlG::placeFitOrbit() {
    if (cbFitOrbit == nullptr)
        return;
    // Left of the Explore panel's toggle, both in the title row's free space at the right.
    const int right = cbExplore != nullptr ? cbExplore->x() - 16 : imGraph->geometry().right() + 1;
    cbFitOrbit->move(right - cbFitOrbit->width(),
                     stTitle->y() + (stTitle->height() - cbFitOrbit->height()) / 2);
}

// The factor from designed units to the label's pixels. The smaller growth counts, so the plot
// keeps its proportions and fits: a plot laid out at 600 by 400 in a window grown by 300 and 100
// could grow 1.5 times across but 1.25 down, and takes 1.25. The floor keeps the scale above zero
// in a very small window.
double TfFvlG::plotScale() const {
    const QSize growth = size() - laidOutSize_;
    const double across =
        static_cast<double>(laidOutPlot_.width() + growth.width()) / laidOutPlot_.width();
    const double down =
        static_cast<double>(laidOutPlot_.height() + growth.height()) / laidOutPlot_.height();
    return design::scale() * std::max(std::min(across, down), kSmallestGrowth);
}

void TfFvlG::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // While the window was hidden, drawPlot and drawScene changed the canvas without showing it.
    showPicture();
    if (cbExplore->isChecked())
        setExploreShown(true);
    // The native window exists only once the widget has been shown, so the connection cannot be
    // made in the constructor. UniqueConnection keeps later showings from adding a second one.
    if (QWindow* window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &TfFvlG::showPicture, Qt::UniqueConnection);
}

void TfFvlG::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (sweepPanel_ != nullptr)
        sweepPanel_->hide();
    if (seedsPanel_ != nullptr)
        seedsPanel_->hide();
    // Hidden directly, not through setExploreShown, so the stored choice remains and the panel
    // returns with the window.
    explorePanel_->hide();
    if (fitPanel_ != nullptr)
        fitPanel_->hide();
}

// Places the controls from their laid-out positions and the total growth, not from their last
// positions, so that repeated resizing adds up no errors.
void TfFvlG::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize growth = size() - laidOutSize_;
    btClose->move(laidOutClose_ + QPoint(growth.width(), growth.height()));
    if (btFit != nullptr)
        btFit->move(btClose->geometry().right() + 1 - btFit->width(), btFit->y());
    // Save keeps its place at the left until Close, coming closer, pushes it on.
    const int saveGap = laidOutClose_.x() - (laidOutSave_.x() + btSave->width());
    // Laid out with Save at 500, 90 wide, and Close at 601, the gap is 11. When Close comes to
    // 560, Save goes to 560 - 11 - 90 = 459; when Close moves out to 800, Save stays at 500.
    btSave->move(std::min(laidOutSave_.x(), btClose->x() - saveGap - btSave->width()),
                 laidOutSave_.y() + growth.height());
    for (const auto& [control, laidOut] : bottomRow_)
        control->move(laidOut + QPoint(0, growth.height()));
    placeExploreToggle();
    if (isVisible())
        showPicture(true);
}

// The picture is drawn at the resolution of the screen, not stretched from the bitmap.
void TfFvlG::showPicture(bool resizing) {
    const double ratio = devicePixelRatioF();
    const double scale = plotScale() * ratio;
    // The sharp picture already fits. If a stretched one is on show because the window was resized
    // and then brought back to its earlier size, the sharp one just has to be put back.
    if (scale == shownScale_) {
        if (stretchedShown_) {
            displayPicture(shownPicture_);
            stretchedShown_ = false;
        }
        return;
    }
    // A short run's picture renders in a few milliseconds, one of 2000 years with kept runs in
    // tens.
    const PlotView view = shownView();
    // Only runs of more than kShortRunSteps steps in the time plot or phase plane are treated as
    // slow; the rest render at once even during a resize.
    const bool slow = scene_.run && scene_.run->Steps > kShortRunSteps &&
                      (view == PlotView::Time || view == PlotView::PhasePlane);
    // The last sharp picture is stretched to fill the time until resized_ delivers a rendering at
    // the new scale. shownPicture_ and shownScale_ are left alone, so the next step of the resize
    // stretches the sharp picture again and not an already stretched one.
    if (resizing && slow && !shownPicture_.isNull()) {
        const QSize size(static_cast<int>(std::ceil(canvas_->width() * scale)),
                         static_cast<int>(std::ceil(canvas_->height() * scale)));
        QPixmap stretched =
            shownPicture_.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        stretched.setDevicePixelRatio(ratio);
        displayPicture(stretched);
        stretchedShown_ = true;
        // The job gets a copy of the canvas, so drawing can go on meanwhile, and canvasChanges_ as
        // the tag by which tookResizedPicture knows the content.
        resized_->request(
            canvasChanges_, [canvas = *canvas_] { return canvas; }, scale);
        return;
    }
    QPixmap picture = QPixmap::fromImage(canvas_->render(scale));
    picture.setDevicePixelRatio(ratio);
    setShownPicture(picture, scale);
}

void TfFvlG::setShownPicture(const QPixmap& picture, double scale) {
    shownPicture_ = picture;
    shownScale_ = scale;
    stretchedShown_ = false;
    displayPicture(picture);
}

void TfFvlG::displayPicture(const QPixmap& picture) {
    imGraph->setPixmap(picture);
    // The image shows the whole picture, its last pixels included.
    const QSizeF shown = picture.deviceIndependentSize();
    // Rounded up so that a part of a pixel still shows: 600.4 becomes 601. The small subtraction
    // keeps a rounding error such as 600.0000000001 from adding an empty pixel.
    imGraph->resize(static_cast<int>(std::ceil(shown.width() - 1e-9)),
                    static_cast<int>(std::ceil(shown.height() - 1e-9)));
    // The label's right edge may have moved, and without cbExplore the box is aligned to it.
    placeFitOrbit();
}

void TfFvlG::tookResizedPicture(PictureAhead::Picture& picture) {
    const double ratio = devicePixelRatioF();
    // Takes the rendering only if the canvas still has the same content and the window still needs
    // exactly this scale. During a resize several may arrive late; they are dropped, and the
    // stretched picture stays until the fitting one comes.
    if (picture.tag != canvasChanges_ || picture.scale != plotScale() * ratio)
        return;
    QPixmap pixmap = QPixmap::fromImage(std::move(picture.image));
    pixmap.setDevicePixelRatio(ratio);
    setShownPicture(pixmap, picture.scale);
}
