// SPDX-License-Identifier: GPL-3.0-or-later
#include "seeds_runner.h"

#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

// The timer reads the job's counter at this interval, so at most 20 times a second, and the
// threads that count never touch the dialog.
constexpr int kProgressPollMs = 50;

} // namespace

// The runs, on a thread of their own that waits for the core's workers.
struct SeedsRunner::Job {
    int serial = 0; // which start this is
    // Set on the user-interface thread and read from the runs' callback, hence atomic, as is
    // `done` in the other direction.
    std::atomic<bool> cancelled{false};
    std::atomic<int> done{0};
    core::SeedsRequest request;
    ParameterSet parameters;
    std::thread thread;
};

SeedsRunner::SeedsRunner(QWidget* window) : window_(window) {}

SeedsRunner::~SeedsRunner() {
    cancel();
}

void SeedsRunner::start(const core::SeedsRequest& request, const ParameterSet& parameters) {
    cancel();
    job_ = std::make_unique<Job>();
    // The timer and the thread keep this raw pointer; the thread's stays valid because cancel()
    // joins it before freeing the job.
    Job* job = job_.get();
    job->serial = ++starts_;
    job->request = request;
    job->parameters = parameters;
    progress_ = new QProgressDialog(tr("Running %1 seeds…").arg(request.seeds), tr("Cancel"), 0,
                                    std::max(request.seeds, 1), window_);
    progress_->setWindowTitle(tr("Many seeds"));
    progress_->setWindowModality(Qt::WindowModal);
    // Reaching the maximum must not hide or reset the dialog, since the result still has to arrive
    // in finish().
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setMinimumDuration(0);
    progress_->setValue(0);
    progress_->show();
    connect(progress_, &QProgressDialog::canceled, this, [this] { cancel(); });
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, [this, job] {
        if (progress_ != nullptr && job_.get() == job)
            progress_->setValue(job->done.load());
    });
    timer_->start(kProgressPollMs);
    job->thread = std::thread([this, job, serial = job->serial] {
        core::SeedsResult result = core::runSeeds(
            job->request, std::max(1u, std::thread::hardware_concurrency()), [job](int done) {
                job->done.store(done);
                return !job->cancelled.load();
            });
        if (result.cancelled)
            return;
        // Queued, because finish() calls cancel(), which joins this thread: called directly, the
        // thread would wait for itself.
        QMetaObject::invokeMethod(
            this,
            [this, serial, result = std::move(result)]() mutable {
                finish(serial, std::move(result));
            },
            Qt::QueuedConnection);
    });
}

void SeedsRunner::cancel() {
    if (job_) {
        // The flag comes before the join, which would otherwise last until all the runs are done.
        job_->cancelled.store(true);
        if (job_->thread.joinable())
            job_->thread.join();
        job_.reset();
    }
    delete timer_;
    timer_ = nullptr;
    if (progress_ != nullptr) {
        progress_->disconnect(this);
        progress_->hide();
        // Deleted later, as this may be running inside the dialog's own canceled signal.
        progress_->deleteLater();
        progress_ = nullptr;
    }
}

void SeedsRunner::finish(int serial, core::SeedsResult result) {
    // A result already queued when its job was cancelled still arrives here: after a second start,
    // serial 1 no longer matches 2 and is dropped.
    if (!job_ || job_->serial != serial)
        return;
    SeedsPlot seeds{job_->parameters, job_->request.firstSeed, std::move(result)};
    // The plot data is taken out first, since this frees the job; running() is then false when
    // onDone is called, so the handler may start again.
    cancel();
    if (onDone)
        onDone(std::move(seeds));
}
