// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointF>

#include <functional>

class QFrame;
class QLabel;

// The pointer and the keyboard cursor over the plot's picture, in design pixels of the plot:
// hovering or moving the cursor (arrow keys, Shift for single pixels) reports the point, a
// click or Enter chooses it. The cursor is a cross of two thin lines over the picture, shown
// while the picture has the focus.
class PlotPointer : public QObject {
public:
    // `scale` gives the logical pixels per design pixel of the picture shown.
    PlotPointer(QLabel* picture, std::function<double()> scale);

    std::function<void(QPointF)> onHover;
    std::function<void()> onLeave;
    std::function<void(QPointF)> onChoose;

    QPointF cursor() const { return cursor_; }
    void setCursor(QPointF point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeCross();

    QLabel* picture_;
    std::function<double()> scale_;
    QFrame* across_;
    QFrame* down_;
    QPointF cursor_{585, 310};
    QPointF pressedAt_;
    bool pressed_ = false;
};
