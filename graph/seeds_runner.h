// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/many_seeds.h"
#include "seeds_plot.h"

#include <QCoreApplication>
#include <QObject>

#include <functional>
#include <memory>

class QProgressDialog;
class QTimer;
class QWidget;

// Many stochastic runs computed off the user-interface thread, on every core, with a progress
// dialog whose Cancel stops them. The result comes back on the user-interface thread.
class SeedsRunner : public QObject {
    Q_DECLARE_TR_FUNCTIONS(SeedsRunner)

public:
    // The progress dialog is a window-modal child of `window`.
    explicit SeedsRunner(QWidget* window);
    ~SeedsRunner() override;

    // Called on the user-interface thread with the runs of a start that was not cancelled.
    std::function<void(SeedsPlot)> onDone;

    // Starts the runs; runs still going are stopped first.
    void start(const core::SeedsRequest& request, const ParameterSet& parameters);
    // Stops the runs, as Cancel does: when it returns no thread runs on, and nothing arrives.
    void cancel();
    bool running() const { return job_ != nullptr; }
    QProgressDialog* progress() const { return progress_; }

private:
    struct Job;
    void finish(int serial, core::SeedsResult result);

    QWidget* window_;
    std::unique_ptr<Job> job_;
    QProgressDialog* progress_ = nullptr;
    QTimer* timer_ = nullptr;
    int starts_ = 0;
};
