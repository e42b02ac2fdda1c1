// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ends the program once `window` has been painted for the first time: the end of start-up
// as a person sees it. When the benchmark gave the program a pipe as file descriptor 3, one
// byte on it tells the benchmark the moment, before the program's windows are torn down; the
// processor time the process has taken until then (nanoseconds, 8 bytes) follows it, a
// measure the machine's other work disturbs less than the time that passed.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstring>
#include <ctime>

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
                timespec used{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
                const std::int64_t nanoseconds =
                    std::int64_t{used.tv_sec} * 1'000'000'000 + used.tv_nsec;
                char message[1 + sizeof nanoseconds] = {'p'};
                std::memcpy(message + 1, &nanoseconds, sizeof nanoseconds);
                constexpr int kPaintedPipe = 3;
                [[maybe_unused]] const ssize_t told = write(kPaintedPipe, message, sizeof message);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool painted_ = false;
};
