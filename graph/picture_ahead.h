// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"

#include <QImage>
#include <QObject>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Draws and renders pictures of the plot off the window's thread, one at a time: a request
// made while another is drawn replaces the one that waits, if any. Each picture comes back on
// the thread of `context`, through its event queue, to `done`. The drawing must hold what it
// draws (shared runs, copies): the window goes on meanwhile. When the renderer goes, it waits
// for the picture being drawn, and nothing more comes back.
class PictureAhead {
public:
    struct Picture {
        quint64 tag;   // the request's
        Canvas canvas; // what was drawn
        QImage image;  // the canvas rendered at `scale`
        double scale;
    };
    using Draw = std::function<Canvas()>;

    PictureAhead(QObject* context, std::function<void(Picture&)> done);
    ~PictureAhead();
    PictureAhead(const PictureAhead&) = delete;
    PictureAhead& operator=(const PictureAhead&) = delete;

    void request(quint64 tag, Draw draw, double scale);
    // The picture of `tag` where it is being drawn or is drawn and not yet back: waits for it,
    // which is sooner than drawing it anew, and it does not come back to `done`. A request of
    // that tag still waiting is dropped.
    std::optional<Picture> take(quint64 tag);
    // Whether a picture waits or is being drawn.
    bool busy();

private:
    struct Request {
        quint64 tag;
        Draw draw;
        double scale;
    };
    void work();

    QObject* context_;
    std::function<void(Picture&)> done_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> waiting_;
    std::optional<quint64> drawing_;  // the tag of the picture being drawn
    std::optional<Picture> finished_; // the last picture drawn, until it is back or taken
    std::condition_variable finishedOne_;
    bool stop_ = false;
    std::thread thread_; // started by the first request
};
