// SPDX-License-Identifier: GPL-3.0-or-later
#include "after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Watches the window's paints until the first, then leaves.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget* window, std::function<void()> then)
        : QObject(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The paint reaches the screen once the window and its controls are painted:
            // after this event.
            QTimer::singleShot(0, parent(), std::move(then_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

} // namespace

void afterFirstPaint(QWidget* window, std::function<void()> then) {
    new FirstPaintWatch(window, std::move(then));
}
