// SPDX-License-Identifier: GPL-3.0-or-later
// Chance in small populations: the stochastic setting and its seed, and the stochastic run
// on the field and in the graph window. The run is computed off the user-interface thread;
// a long one shows its progress with Cancel.

#include "captions.h"
#include "die_out.h"
#include "fvl_graph.h"
#include "fvl_main.h"
#include "handler_guard.h"
#include "stochastic_job.h"

#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

// A run shows its progress dialog when it takes longer than this.
constexpr int kProgressDelayMs = 300;
constexpr int kProgressPollMs = 100;

} // namespace

void TfFvl::setUpStochasticCommands() {
    stochasticJob_ = std::make_unique<StochasticJob>(this);
    mSettingsStochastic = new QAction(tr("&Stochastic run (whole animals)"), this);
    mSettingsStochastic->setCheckable(true);
    mSettingsSeed = new QAction(this);
    mSettings->addSeparator();
    mSettings->addAction(mSettingsStochastic);
    mSettings->addAction(mSettingsSeed);
    mSettingsSeed->setText(tr("&Random seed (%1)…").arg(StochasticSeed));
    connectHandler(mSettingsStochastic, &QAction::triggered, this, dialogs_,
                   [this] { mSettingsStochasticClick(mSettingsStochastic); });
    connectHandler(mSettingsSeed, &QAction::triggered, this, dialogs_,
                   [this] { mSettingsSeedClick(mSettingsSeed); });
    // File > New and Sample end a run of the field, and so the one Start is waiting for.
    for (QAction* item : {mFileNew, mFileSample})
        connect(item, &QAction::triggered, this, [this] { clearStochasticRun(); });

    laStochastic = new QLabel(centralwidget);
    laStochastic->setAccessibleName(tr("Stochastic run"));
    laStochastic->move(shSimulation->x() + 6, shSimulation->y() + 4);
    laStochastic->hide();
}

void TfFvl::mSettingsStochasticClick(QObject*) {
    if (!mSettingsStochastic->isChecked())
        clearStochasticRun();
}

void TfFvl::mSettingsSeedClick(QObject*) {
    const QString answer = dialogs_.inputBox(
        tr("Random seed"),
        tr("Seed of the stochastic run, a whole number from 0 to %1: the same seed gives the "
           "same run")
            .arg(std::numeric_limits<quint64>::max()),
        QString::number(StochasticSeed));
    if (answer.isEmpty())
        return;
    bool ok = false;
    const quint64 seed = answer.trimmed().toULongLong(&ok);
    if (!ok) {
        dialogs_.error(tr("Random seed"), tr("The seed must be a whole number from 0 to %1.")
                                              .arg(std::numeric_limits<quint64>::max()));
        return;
    }
    StochasticSeed = seed;
    mSettingsSeed->setText(tr("&Random seed (%1)…").arg(StochasticSeed));
}

void TfFvl::clearStochasticRun() {
    stochasticStartPending_ = false;
    stochasticJob_->cancel();
    stochasticNote_.reset();
    laStochastic->hide();
}

void TfFvl::withStochasticRun(const ParameterSet& parameters,
                              const std::function<void(const StochasticRun&)>& use) {
    const StochasticKey key{parameters, Steps, StochasticSeed, StochasticMaxEvents};
    if (stochasticLast_ && stochasticLast_->first == key) {
        use(stochasticLast_->second);
        return;
    }
    const qint32 years = std::max(parameters.Years, 1);
    auto* progress =
        new QProgressDialog(tr("Computing the stochastic run…"), tr("Cancel"), 0, 10 * years, this);
    progress->setWindowTitle(tr("Stochastic run"));
    progress->setWindowModality(Qt::WindowModal);
    progress->setAutoReset(false);
    progress->setAutoClose(false);
    progress->setMinimumDuration(kProgressDelayMs);
    StochasticJob* job = stochasticJob_.get();
    connect(progress, &QProgressDialog::canceled, progress, [job] { job->cancel(); });
    auto* poll = new QTimer(progress);
    connect(poll, &QTimer::timeout, progress, [progress, job, years] {
        progress->setValue(std::clamp(static_cast<int>(10 * job->yearsReached()), 0, 10 * years));
    });
    poll->start(kProgressPollMs);

    job->start(parameters, Steps, StochasticSeed, StochasticMaxEvents,
               [this, key, use, progress = QPointer(progress)](StochasticJob::Outcome outcome) {
                   // The dialog may be running this very call from its own event processing.
                   if (progress) {
                       progress->hide();
                       progress->deleteLater();
                   }
                   runHandler(dialogs_, [&] {
                       if (outcome.error) {
                           // What waits for the run goes on as after a cancelled one.
                           StochasticRun none;
                           none.end = StochasticEnd::Cancelled;
                           use(none);
                           std::rethrow_exception(outcome.error);
                       }
                       if (outcome.run.end != StochasticEnd::Cancelled)
                           stochasticLast_.emplace(key, outcome.run);
                       use(outcome.run);
                   });
               });
}

void TfFvl::startStochasticRun(const ParameterSet& parameters) {
    stochasticStartPending_ = true;
    btStart->setEnabled(false);
    withStochasticRun(parameters, [this, parameters](const StochasticRun& run) {
        if (!stochasticStartPending_)
            return; // File > New came first
        stochasticStartPending_ = false;
        btStart->setEnabled(true);
        if (run.end == StochasticEnd::Cancelled)
            return;
        if (run.end == StochasticEnd::TooLarge) {
            dialogs_.error(QStringLiteral("Graphics problem"), stochasticEndMessage(run) + u'!');
            return;
        }
        // A run that stopped early plays its whole years.
        const qint32 stride = std::max(Steps / std::max(Years, 1), 1);
        const auto reached = static_cast<qint32>(run.Times.size()) - 1;
        if (run.end == StochasticEnd::EventBound) {
            dialogs_.information(tr("Stochastic run"), stochasticEndMessage(run));
            if (reached < stride)
                return;
            Years = reached / stride;
            Steps = Years * stride;
        }
        const auto samples = static_cast<std::ptrdiff_t>(Steps) + 1;
        seriesRun_.reset(); // the series hold no Euler run from here on
        Times.assign(run.Times.begin(), run.Times.begin() + samples);
        Preys.assign(run.Preys.begin(), run.Preys.begin() + samples);
        Predators.assign(run.Predators.begin(), run.Predators.begin() + samples);
        playRun(parameters, {});
        if (!tiLV.isActive())
            return;
        stochasticNote_ =
            StochasticNote{StochasticSeed, dieOutTime(Times, Preys), dieOutTime(Times, Predators)};
        laStochastic->raise();
        showStochasticNote(0);
    });
}

void TfFvl::showStochasticNote(std::size_t sample) {
    if (!stochasticNote_) {
        laStochastic->hide();
        return;
    }
    const double shown = sample < Times.size() ? Times[sample] : 0;
    QString text = tr("Stochastic run, seed %1").arg(stochasticNote_->seed);
    for (const auto& [time, name] : {std::pair{stochasticNote_->preyDieOut, PreyName},
                                     std::pair{stochasticNote_->predatorDieOut, PredatorName}})
        if (time && *time <= shown + 1e-9)
            text += QStringLiteral(" · ") + dieOutText(name, *time);
    laStochastic->setText(text);
    laStochastic->adjustSize();
    laStochastic->show();
}

void TfFvl::graphStochasticRun(const ParameterSet& parameters) {
    const PlotRun deterministic{parameters, Steps, Times, Preys, Predators};
    const quint64 seed = StochasticSeed;
    withStochasticRun(parameters, [this, deterministic, seed](const StochasticRun& run) {
        if (run.end == StochasticEnd::Cancelled)
            return;
        if (run.end == StochasticEnd::TooLarge) {
            dialogs_.error(tr("Stochastic run"), stochasticEndMessage(run));
            return;
        }
        if (run.end == StochasticEnd::EventBound)
            dialogs_.information(tr("Stochastic run"), stochasticEndMessage(run));
        const ParameterSet& p = deterministic.parameters;
        const PlotRun stochastic{p, static_cast<qint32>(run.Times.size()) - 1, run.Times, run.Preys,
                                 run.Predators};
        graph_->setCaptions(graphTitle(p),
                            parameterLine(p) + tr("   stochastic run, seed %1").arg(seed));
        graph_->showStochasticRun(deterministic, stochastic, dialogs_);
        graph_->showModeless();
    });
}
