// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window's observed counts and "Fit to data".

#include "captions.h"
#include "dialog_service.h"
#include "fit_job.h"
#include "fit_panel.h"
#include "fit_summary.h"
#include "fvl_graph.h"
#include "lesson_panel.h"
#include "numbers.h"
#include "observations_file.h"
#include "sweep_plot.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

// Brings observed counts from a file or the clipboard onto the plot and fits the shown run's
// parameters to them. Loading, pasting and clearing go through setObservations, which updates the
// scene, and then observationsChanged, which tells the owner. startFit hands a FitJob to a worker
// thread, whose result is queued back to finishFit on the window's thread, where the fitted model
// is run and drawn. The worker holds a plain pointer to the job in fitJob_, so cancelFit must join
// the thread before it frees the job.
void TfFvlG::createFitCommands() {
    const auto command = [this](const QString& text, auto handler) {
        auto* action = new QAction(text, this);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    acLoadObservations = command(tr("&Load observations…"), [this] { loadObservations(); });
    acPasteObservations = command(tr("Paste o&bservations"), [this] { pasteObservations(); });
    acClearObservations = command(tr("Clear observations"), [this] { clearObservations(); });
    acFit = command(tr("Fit to data…"), [this] { showFitPanel(); });
    auto* line = new QAction(this);
    line->setSeparator(true);
    imGraph->addActions(
        {line, acLoadObservations, acPasteObservations, acClearObservations, acFit});
    // The button triggers the action instead of calling showFitPanel itself, so menu and button
    // share one path and one enabled state.
    connect(btFit, &QPushButton::clicked, acFit, &QAction::trigger);
    btFit->setToolTip(tr("Fits the run's rates and initial populations to observed counts, "
                         "loaded from a CSV file or pasted from a spreadsheet."));
    stFit = new QLabel(this);
    stFit->setObjectName(QStringLiteral("stFit"));
    // A starting place only: finishFit moves the label each time it has a summary to show.
    stFit->setGeometry(stLV->geometry());
    stFit->setFont(stLV->font());
    stFit->hide();
    acClearObservations->setEnabled(false);
}

// Does not call onObservationsChanged. Load, paste and clear do that separately, so code that sets
// the counts directly gets no notice of its own change.
void TfFvlG::setObservations(core::Observations observed) {
    scene_.observed = std::move(observed);
    ++sceneChanges_;
    acClearObservations->setEnabled(!scene_.observed.empty());
    if (fitPanel_ != nullptr)
        fitPanel_->setObserved(scene_.observed);
    // Without a run the counts just wait in scene_.
    if (scene_.run)
        redraw();
}

void TfFvlG::observationsChanged() {
    if (onObservationsChanged)
        onObservationsChanged(scene_.observed);
}

void TfFvlG::loadObservations() {
    if (dialogs_ == nullptr)
        return;
    const QString folder = saveFolder_.isEmpty() ? QDir::homePath() : saveFolder_;
    const QString file =
        dialogs_->getOpenFileName(tr("Load observations"), folder,
                                  tr("Tables of observations (*.csv *.txt *.tsv);;All files (*)"));
    // An empty name means the dialog was cancelled; the present counts stay.
    if (file.isEmpty())
        return;
    try {
        // A read that throws never reaches setObservations, so the earlier counts survive, and the
        // return below also skips the folder and the notice to the owner.
        setObservations(readObservationsFile(file));
    } catch (const ObservationsFileError& failure) {
        dialogs_->error(tr("Load observations"), failure.message());
        return;
    }
    // Remembered only after a successful read; the next load opens here.
    saveFolder_ = QFileInfo(file).absolutePath();
    observationsChanged();
}

// Works as loadObservations does, with the clipboard's text turned into UTF-8 bytes for the
// parser. A parse failure leaves the earlier counts in place.
void TfFvlG::pasteObservations() {
    if (dialogs_ == nullptr)
        return;
    try {
        setObservations(
            parseObservations(QGuiApplication::clipboard()->text().toUtf8(), clipboardSource()));
    } catch (const ObservationsFileError& failure) {
        dialogs_->error(tr("Paste observations"), failure.message());
        return;
    }
    observationsChanged();
}

// An empty set takes the usual path, so it also disables the clear command and empties the panel.
void TfFvlG::clearObservations() {
    setObservations({});
    observationsChanged();
}

// The panel is made at first use and then kept, so its callbacks are set once, while the run and
// counts are refreshed on each showing.
void TfFvlG::showFitPanel() {
    if (fitPanel_ == nullptr) {
        fitPanel_ = new FitPanel(this);
        fitPanel_->onLoad = [this] { loadObservations(); };
        fitPanel_->onPaste = [this] { pasteObservations(); };
        fitPanel_->onClear = [this] { clearObservations(); };
        fitPanel_->onFit = [this] { startFit(); };
        fitPanel_->onUse = [this] {
            // fitted_ is set by finishFit after a successful fit; before that a click does
            // nothing.
            if (fitted_ && onUseFitted)
                onUseFitted(*fitted_);
        };
    }
    if (scene_.run)
        fitPanel_->setRun(scene_.run->parameters, cbAccurate->isChecked());
    fitPanel_->setObserved(scene_.observed);
    fitPanel_->show();
    fitPanel_->raise();
    fitPanel_->activateWindow();
}

void TfFvlG::startFit() {
    if (!scene_.run || scene_.observed.empty() || fitPanel_ == nullptr)
        return;
    // One fit at a time: an earlier job is stopped and joined before its members are reused.
    cancelFit();
    const PlotRun& run = *scene_.run;
    QString problem;
    const std::vector<core::SweptParameter> free = fitPanel_->chosen();
    core::FitRequest request =
        fitRequest(run.parameters, scene_.observed, free, fitPanel_->accurate(), problem);
    // fitRequest reports through `problem`. No thread or dialog exists yet, so returning needs no
    // cleanup.
    if (!problem.isEmpty()) {
        fitPanel_->showResult(problem, false);
        return;
    }
    // Whole steps per year: 20000 steps over 100 years give 200, and a remainder is dropped. The
    // maximum keeps zero years from dividing by zero.
    request.stepsPerYear = run.Steps / std::max<qint32>(1, run.parameters.Years);
    auto job = std::make_unique<FitJob>();
    // Moving the unique_ptr into fitJob_ does not move the job itself, so this pointer stays good
    // until cancelFit resets it.
    FitJob* running = job.get();
    job->free = free;
    job->run = run;
    job->request = std::move(request);
    // Called on the worker thread, so it touches only the job's atomics and no widget. It returns
    // false once the job is cancelled.
    job->request.progress = [running](int done) {
        running->done.store(done);
        return !running->cancelled.load();
    };
    fitJob_ = std::move(job);
    fitProgress_ = new QProgressDialog(tr("Fitting the run to the observations…"), tr("Cancel"), 0,
                                       running->request.maxEvaluations, this);
    fitProgress_->setWindowTitle(tr("Fit to data"));
    fitProgress_->setWindowModality(Qt::WindowModal);
    // Otherwise the dialog would reset and hide itself on reaching its maximum, before finishFit
    // has taken the result.
    fitProgress_->setAutoClose(false);
    fitProgress_->setAutoReset(false);
    // Shows the dialog at once, without Qt's usual delay.
    fitProgress_->setMinimumDuration(0);
    fitProgress_->setValue(0);
    fitProgress_->show();
    connect(fitProgress_, &QProgressDialog::canceled, this, [this] {
        cancelFit();
        if (fitPanel_ != nullptr)
            fitPanel_->showResult(tr("The fit was cancelled; the values are as they were."), false);
    });
    fitTimer_ = new QTimer(this);
    // The window's thread polls the count every 50 ms, as the worker may not touch the dialog. The
    // pointer check ignores a job that is no longer current.
    connect(fitTimer_, &QTimer::timeout, this, [this, running] {
        if (fitProgress_ != nullptr && fitJob_.get() == running)
            fitProgress_->setValue(running->done.load());
    });
    fitTimer_->start(50);
    running->clock.start();
    running->thread = std::thread([this, running] {
        core::FitResult result = core::fitModel(running->request);
        // A cancelled job posts nothing. If the cancel comes just after this check, the queued
        // call still arrives, and finishFit drops it because fitJob_ no longer matches.
        if (running->cancelled.load())
            return;
        QMetaObject::invokeMethod(
            this, [this, running, result]() { finishFit(running, result); }, Qt::QueuedConnection);
    });
}

// Also the cleanup after a finished fit, and harmless when nothing runs. It blocks the window's
// thread until the worker has returned.
void TfFvlG::cancelFit() {
    if (fitJob_) {
        // The order matters: raise the flag so the worker can stop, join it, then free the job it
        // reads from.
        fitJob_->cancelled.store(true);
        if (fitJob_->thread.joinable())
            fitJob_->thread.join();
        fitJob_.reset();
    }
    delete fitTimer_;
    fitTimer_ = nullptr;
    if (fitProgress_ != nullptr) {
        // Disconnected first, so that closing the dialog cannot call the cancel handler again.
        // deleteLater is needed because this may run inside the dialog's own signal.
        fitProgress_->disconnect(this);
        fitProgress_->hide();
        fitProgress_->deleteLater();
        fitProgress_ = nullptr;
    }
}

void TfFvlG::finishFit(FitJob* job, core::FitResult result) {
    if (fitJob_.get() != job)
        return;
    // The time, run and free parameters are taken out before cancelFit, which destroys the job;
    // `job` must not be used after that.
    const qint64 milliseconds = job->clock.elapsed();
    const PlotRun before = job->run;
    const std::vector<core::SweptParameter> free = job->free;
    cancelFit();
    QString problem = fitProblem(result);
    const ParameterSet fitted = withFitted(before.parameters, result.fitted);
    PlotRun after{fitted, before.Steps, {}, {}, {}};
    if (problem.isEmpty()) {
        try {
            // The fitted run takes as many steps as the one before. It is computed before the plot
            // is touched, so a failure leaves the plot and fitted_ as they were.
            RunModel(fitted, after.Steps, after.Times, after.Preys, after.Predators);
        } catch (const ProgramError& failure) {
            problem = failure.message();
        }
    }
    if (!problem.isEmpty()) {
        fitPanel_->showResult(problem, false);
        return;
    }
    // The run before the fit stays on the plot as a kept run, the fitted run over it.
    if (scene_.run && scene_.run->parameters == before.parameters)
        keepRun();
    if (dialogs_ != nullptr)
        showRun(after, *dialogs_);
    fitted_ = fitted;
    setCaptions(graphTitle(fitted), parameterLine(fitted));
    const QString summary = fitSummary(result, fitted);
    stFit->setText(summary);
    // In the row below the parameter line, after the drift statement where that is shown.
    const int left =
        stDrift->isVisible()
            ? stDrift->x() + stDrift->fontMetrics().horizontalAdvance(stDrift->text()) + 16
            : stDrift->x();
    // Ends 10 pixels short of the window's right edge and never has a negative width: a window 800
    // wide with left at 316 gives 474.
    stFit->setGeometry(left, stDrift->y(), std::max(0, width() - left - 10), stDrift->height());
    stFit->show();
    QStringList lines;
    ParameterSet shown = fitted;
    for (const core::SweptParameter p : free)
        lines << sweptParameterName(p) + QStringLiteral(" = ") + editText(sweptValue(shown, p));
    lines << summary + u'.';
    // The time is shown in seconds in the user's number format: 1234 ms becomes 1.23, or 1,23
    // where the comma is the decimal sign.
    lines << tr("%n runs of the model", nullptr, result.evaluations) + QStringLiteral(", ") +
                 tr("%1 s").arg(
                     QLocale().toString(static_cast<double>(milliseconds) / 1000, 'f', 2));
    fitPanel_->showResult(lines.join(u'\n'), true);
}
