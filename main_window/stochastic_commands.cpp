// SPDX-License-Identifier: GPL-3.0-or-later
// Chance in small populations: the stochastic setting and its seed, and the stochastic run
// on the field and in the graph window. The run is computed off the user-interface thread;
// a long one shows its progress with Cancel.

#include "stochastic_commands.h"

#include "captions.h"
#include "die_out.h"
#include "fvl_graph.h"
#include "handler_guard.h"
#include "stochastic_job.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

// A run shows its progress dialog when it takes longer than this.
constexpr int kProgressDelayMs = 300;
// The worker thread only stores the years it has reached. A timer on this thread reads them at
// this interval, so the worker never touches a widget.
constexpr int kProgressPollMs = 100;

} // namespace

// The window is both the parent of the menu items and the context of the job, so a run computed on
// the worker thread hands its result back on the window's thread. The job is made here but starts
// no thread until a run is asked for.
StochasticCommands::StochasticCommands(const Controls& controls, DialogService& dialogs)
    : controls_(controls), dialogs_(dialogs),
      stochasticJob_(std::make_unique<StochasticJob>(controls.window)) {
    mSettingsStochastic = new QAction(tr("&Stochastic run (whole animals)"), controls.window);
    mSettingsStochastic->setCheckable(true);
    mSettingsSeed = new QAction(controls.window);
    controls.settings->addSeparator();
    controls.settings->addAction(mSettingsStochastic);
    controls.settings->addAction(mSettingsSeed);
    // The item's text carries the seed in use, so it must be set again wherever StochasticSeed
    // changes, as mSettingsSeedClick does.
    mSettingsSeed->setText(tr("&Random seed (%1)…").arg(StochasticSeed));
    connectHandler(mSettingsStochastic, &QAction::triggered, controls.window, dialogs_,
                   [this] { mSettingsStochasticClick(); });
    connectHandler(mSettingsSeed, &QAction::triggered, controls.window, dialogs_,
                   [this] { mSettingsSeedClick(); });

    // The label is a child of the field's parent, not of the field, so its place is the field's
    // corner plus a small offset. It stays hidden until showNote has a run to tell of.
    laStochastic = new QLabel(controls.fieldParent);
    laStochastic->setAccessibleName(tr("Stochastic run"));
    laStochastic->move(controls.field->x() + 6, controls.field->y() + 4);
    laStochastic->hide();
}

// Defined here because the header only declares StochasticJob, and the unique_ptr needs the whole
// type to delete it.
StochasticCommands::~StochasticCommands() = default;

bool StochasticCommands::isOn() const {
    return mSettingsStochastic->isChecked();
}

// The item is already toggled when this runs. Switching on computes nothing yet; switching off
// drops the pending start and the note.
void StochasticCommands::mSettingsStochasticClick() {
    if (!mSettingsStochastic->isChecked())
        clear();
}

void StochasticCommands::mSettingsSeedClick() {
    const QString answer = dialogs_.inputBox(
        tr("Random seed"),
        tr("Seed of the stochastic run, a whole number from 0 to %1: the same seed gives the "
           "same run")
            .arg(std::numeric_limits<quint64>::max()),
        QString::number(StochasticSeed));
    // An empty answer keeps the seed without an error message.
    if (answer.isEmpty())
        return;
    bool ok = false;
    // Spaces around the number are allowed. Text such as "12.5", or a number above the 64-bit
    // range, leaves ok false and the old seed in force.
    const quint64 seed = answer.trimmed().toULongLong(&ok);
    if (!ok) {
        dialogs_.error(tr("Random seed"), tr("The seed must be a whole number from 0 to %1.")
                                              .arg(std::numeric_limits<quint64>::max()));
        return;
    }
    // The last run need not be dropped: its key holds the old seed, so it no longer matches, and
    // it serves again if the user returns to that seed before another run replaces it.
    StochasticSeed = seed;
    mSettingsSeed->setText(tr("&Random seed (%1)…").arg(StochasticSeed));
}

// Forgetting computing_ makes a later request with the same key start afresh instead of joining
// the cancelled run. The waiting list lives on in the job's callback, and stochasticLast_ is kept.
void StochasticCommands::clear() {
    stochasticStartPending_ = false;
    computing_.reset();
    stochasticJob_->cancel();
    stochasticNote_.reset();
    laStochastic->hide();
}

// Answers from the last run, joins the one being computed, or starts a new one. In the first case
// `use` runs before this returns, otherwise later from the event loop, so callers must set their
// state before the call.
void StochasticCommands::withStochasticRun(const ParameterSet& parameters, qint32 steps,
                                           const std::function<void(const StochasticRun&)>& use) {
    // The key holds every input handed to the job, so equal keys ask for the same run.
    const StochasticKey key{parameters, steps, StochasticSeed, StochasticMaxEvents};
    if (stochasticLast_ && stochasticLast_->first == key) {
        use(stochasticLast_->second);
        return;
    }
    if (computing_ && computing_->key == key) {
        computing_->waiting->push_back(use);
        return;
    }
    const auto waiting = std::make_shared<std::vector<Use>>(std::vector<Use>{use});
    computing_ = Computing{key, waiting};
    // At least one year, as a range of 0 to 0 would turn the bar into a busy indicator. The bar
    // counts tenths of a year: 12.34 years reached shows as 123.
    const qint32 years = std::max(parameters.Years, 1);
    auto* progress = new QProgressDialog(tr("Computing the stochastic run…"), tr("Cancel"), 0,
                                         10 * years, controls_.window);
    progress->setWindowTitle(tr("Stochastic run"));
    progress->setWindowModality(Qt::WindowModal);
    // Without these two settings the dialog would reset and hide itself once the bar reached its
    // maximum, though the result may not have arrived yet.
    progress->setAutoReset(false);
    progress->setAutoClose(false);
    progress->setMinimumDuration(kProgressDelayMs);
    StochasticJob* job = stochasticJob_.get();
    QObject::connect(progress, &QProgressDialog::canceled, progress, [job] { job->cancel(); });
    // A child of the dialog, so polling ends when the dialog is deleted.
    auto* poll = new QTimer(progress);
    QObject::connect(poll, &QTimer::timeout, progress, [progress, job, years] {
        progress->setValue(std::clamp(static_cast<int>(10 * job->yearsReached()), 0, 10 * years));
    });
    poll->start(kProgressPollMs);

    job->start(parameters, steps, StochasticSeed, StochasticMaxEvents,
               [this, key, waiting, progress = QPointer(progress)](StochasticJob::Outcome outcome) {
                   // The dialog may be running this very call from its own event processing.
                   if (progress) {
                       progress->hide();
                       progress->deleteLater();
                   }
                   // A newer request may have replaced computing_, so only this run's own entry is
                   // cleared, told by its list. It is cleared before the waiters run, so that one
                   // asking again cannot append to the list being walked.
                   if (computing_ && computing_->waiting == waiting)
                       computing_.reset();
                   runHandler(dialogs_, [&] {
                       if (outcome.error) {
                           // What waits for the run goes on as after a cancelled one.
                           StochasticRun none;
                           // The waiters hear of a cancelled run before the error is rethrown;
                           // otherwise start() would leave its button disabled.
                           none.end = StochasticEnd::Cancelled;
                           for (const Use& waiter : *waiting)
                               waiter(none);
                           std::rethrow_exception(outcome.error);
                       }
                       // A cancelled run is incomplete and must not answer a later request. Runs
                       // that ended too large or at the event bound are kept, and repeat their
                       // message at once when asked for again.
                       if (outcome.run.end != StochasticEnd::Cancelled)
                           stochasticLast_.emplace(key, outcome.run);
                       for (const Use& waiter : *waiting)
                           waiter(outcome.run);
                   });
               });
}

void StochasticCommands::start(const ParameterSet& parameters, qint32 steps,
                               std::function<void(const StochasticRun&)> play) {
    // Set before the request, because a run already at hand calls back at once and would be
    // ignored without the flag.
    stochasticStartPending_ = true;
    controls_.start->setEnabled(false);
    withStochasticRun(parameters, steps, [this, play](const StochasticRun& run) {
        if (!stochasticStartPending_)
            return; // File > New came first
        stochasticStartPending_ = false;
        controls_.start->setEnabled(true);
        if (run.end == StochasticEnd::Cancelled)
            return;
        // The message is a whole sentence already: the field's own messages take their "!"
        // from the window, this one keeps its full stop.
        if (run.end == StochasticEnd::TooLarge) {
            dialogs_.error(tr("Graphics problem"), stochasticEndMessage(run));
            return;
        }
        // A run stopped by the event bound is still played, as far as it got; one that is too
        // large is not.
        if (run.end == StochasticEnd::EventBound)
            dialogs_.information(tr("Stochastic run"), stochasticEndMessage(run));
        play(run);
    });
}

void StochasticCommands::noteRun(const TSimulationValues& times, const TSimulationValues& preys,
                                 const TSimulationValues& predators, const QString& preyName,
                                 const QString& predatorName) {
    // The seed is copied into the note, so changing the setting later does not relabel the run on
    // the field.
    stochasticNote_ =
        StochasticNote{StochasticSeed, dieOutTime(times, preys), dieOutTime(times, predators)};
    laStochastic->raise();
    showNote(0, times, preyName, predatorName);
}

void StochasticCommands::showNote(std::size_t sample, const TSimulationValues& times,
                                  const QString& preyName, const QString& predatorName) {
    if (!stochasticNote_) {
        laStochastic->hide();
        return;
    }
    // A sample past the end counts as time 0, so only species already gone at the start are named.
    const double shown = sample < times.size() ? times[sample] : 0;
    QString text = tr("Stochastic run, seed %1").arg(stochasticNote_->seed);
    // The small tolerance lets a species that dies out exactly at the shown sample be named
    // despite rounding.
    for (const auto& [time, name] : {std::pair{stochasticNote_->preyDieOut, preyName},
                                     std::pair{stochasticNote_->predatorDieOut, predatorName}})
        if (time && *time <= shown + 1e-9)
            text += QStringLiteral(" · ") + dieOutText(name, *time);
    laStochastic->setText(text);
    laStochastic->adjustSize();
    laStochastic->show();
}

void StochasticCommands::graph(TfFvlG& graphWindow, SharedRun deterministic) {
    // The run may arrive after the user has changed the seed, so the caption takes the one it was
    // asked with.
    const quint64 seed = StochasticSeed;
    withStochasticRun(
        deterministic->parameters, deterministic->Steps,
        [this, &graphWindow, deterministic, seed](const StochasticRun& run) {
            if (run.end == StochasticEnd::Cancelled)
                return;
            if (run.end == StochasticEnd::TooLarge) {
                dialogs_.error(tr("Stochastic run"), stochasticEndMessage(run));
                return;
            }
            if (run.end == StochasticEnd::EventBound)
                dialogs_.information(tr("Stochastic run"), stochasticEndMessage(run));
            const ParameterSet& p = deterministic->parameters;
            // The series include the starting state, so there is one step fewer than samples: 101
            // times make 100 steps.
            PlotRun stochastic{p, static_cast<qint32>(run.Times.size()) - 1, run.Times, run.Preys,
                               run.Predators};
            graphWindow.setCaptions(graphTitle(p),
                                    parameterLine(p) + tr("   stochastic run, seed %1").arg(seed));
            graphWindow.setStochasticSeed(seed);
            graphWindow.showStochasticRun(deterministic, std::move(stochastic), dialogs_);
            graphWindow.showModeless();
        });
}
