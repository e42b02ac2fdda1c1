// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_ahead.h"

#include <QMetaObject>

// Hands drawing jobs to one worker thread and brings the results back through the event queue of
// `context`. A job moves from waiting_ to drawing_, which keeps just its tag, and then to
// finished_; these and stop_ are read and written under mutex_. wake_ rouses the worker,
// finishedOne_ a caller blocked in take(), which can collect a picture before its queued delivery
// does.
PictureAhead::PictureAhead(QObject* context, std::function<void(Picture&)> done)
    : context_(context), done_(std::move(done)) {}

PictureAhead::~PictureAhead() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
        waiting_.reset();
    }
    wake_.notify_one();
    finishedOne_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void PictureAhead::request(quint64 tag, Draw draw, double scale) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = Request{tag, std::move(draw), scale};
        // The worker blocks on mutex_ until this scope ends, so it finds waiting_ already filled.
        if (!thread_.joinable())
            thread_ = std::thread([this] { work(); });
    }
    wake_.notify_one();
}

bool PictureAhead::busy() {
    const std::lock_guard lock(mutex_);
    return waiting_.has_value() || drawing_.has_value();
}

std::optional<PictureAhead::Picture> PictureAhead::take(quint64 tag) {
    std::unique_lock lock(mutex_);
    if (waiting_ && waiting_->tag == tag)
        waiting_.reset();
    const auto ready = [&] { return finished_ && finished_->tag == tag; };
    // An empty drawing_ compares unequal to every tag, so an idle worker never makes take() wait.
    if (drawing_ != tag && !ready())
        return std::nullopt;
    finishedOne_.wait(lock, [&] { return ready() || drawing_ != tag; });
    if (!ready())
        return std::nullopt;
    std::optional<Picture> picture = std::move(finished_);
    finished_.reset();
    return picture;
}

void PictureAhead::work() {
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || waiting_; });
            if (stop_)
                return;
            request = std::move(*waiting_);
            waiting_.reset();
            // Set under the same lock that empties waiting_, so busy() sees no gap between the
            // two.
            drawing_ = request.tag;
        }
        // Drawn without the lock, so request() and busy() need not wait for a slow picture.
        Canvas canvas = request.draw();
        QImage image = canvas.render(request.scale);
        {
            const std::lock_guard lock(mutex_);
            drawing_.reset();
            finished_ = Picture{request.tag, std::move(canvas), std::move(image), request.scale};
            finishedOne_.notify_all();
            // Nothing comes back once the renderer is going: the window may be going too.
            if (stop_)
                return;
            QMetaObject::invokeMethod(
                context_,
                [this] {
                    std::optional<Picture> picture;
                    {
                        const std::lock_guard back(mutex_);
                        picture = std::move(finished_);
                        finished_.reset();
                    }
                    // finished_ may be empty here because take() or an earlier delivery emptied
                    // it. done_ runs after the lock is released, so it can call request() or
                    // take() without deadlock.
                    if (picture)
                        done_(*picture);
                },
                Qt::QueuedConnection);
        }
    }
}
