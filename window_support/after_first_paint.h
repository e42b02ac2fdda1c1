// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Runs `then` once, soon after `window` has been painted for the first time: once that
// paint has reached the screen, before the next events are handled. For work a person need
// not wait for before seeing the window.
void afterFirstPaint(QWidget* window, std::function<void()> then);
