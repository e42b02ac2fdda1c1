// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ends the program once `window` has been painted for the first time: the end of start-up
// as a person sees it. When the benchmark gave the program a pipe as file descriptor 3, one
// byte on it tells the benchmark the moment, before the program's windows are torn down.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QWidget* window) : QObject(window) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // After this paint has reached the window's backing store.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                constexpr int kPaintedPipe = 3;
                [[maybe_unused]] const ssize_t told = write(kPaintedPipe, "p", 1);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool painted_ = false;
};
