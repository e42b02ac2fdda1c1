// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QMainWindow;

// The open lesson's title and note in a strip on the menu bar's row, right of the menus, where
// the class sees them: a long note is cut short on screen and given whole to the pointer and
// to a screen reader. The strip is the window's own control (a menu bar tells a screen reader
// only of its menus). Hidden while the lesson has neither title nor note.
class LessonStrip : public QObject {
public:
    explicit LessonStrip(QMainWindow* window);
    void show(const QString& title, const QString& note);
    QLabel* label() const { return label_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QMainWindow* window_;
    QLabel* label_;
    QString line_; // the whole line, before it is cut to the room there is
};
