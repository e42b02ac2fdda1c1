// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;
class QMainWindow;

// The open lesson's title and note in a strip at the right of the main window's menu bar,
// where the class sees them: a long note is cut short on screen and given whole to the pointer
// and to a screen reader. Hidden while the lesson has neither.
class LessonStrip {
public:
    explicit LessonStrip(QMainWindow* window);
    void show(const QString& title, const QString& note);
    QLabel* label() const { return label_; }

private:
    QLabel* label_;
};
