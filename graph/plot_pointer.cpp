// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_pointer.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace {

// Turns the mouse, key and focus events of a picture label into points in design pixels and
// reports them through callbacks that may be left unset. Mouse positions are divided by the scale
// on the way in, and the cursor is multiplied by it again to place the cross. Arrow keys go
// through setCursor, which clamps and reports a hover, while a click stores its point directly and
// reports a choice.
constexpr double kStep = 10;      // design pixels per arrow key
constexpr double kClickSlack = 4; // a press and release this close are a click
constexpr int kCrossArm = 9;      // logical pixels either side of the point

} // namespace

PlotPointer::PlotPointer(QLabel* picture, std::function<double()> scale)
    : QObject(picture), picture_(picture), scale_(std::move(scale)), across_(new QFrame(picture)),
      down_(new QFrame(picture)) {
    for (QFrame* line : {across_, down_}) {
        line->setFrameShape(QFrame::Box);
        line->setLineWidth(1);
        // The lines are children lying over the picture; without this they would take the mouse
        // events meant for it.
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->hide();
    }
    picture->setMouseTracking(true);
    picture->setFocusPolicy(Qt::StrongFocus);
    picture->installEventFilter(this);
}

void PlotPointer::setCursor(QPointF point) {
    const QSizeF size = QSizeF(picture_->size()) / scale_();
    // The last design pixel is the limit: a picture 1400 logical pixels wide at scale 2 is 700
    // design pixels, so x stops at 699.
    cursor_ = QPointF(std::clamp(point.x(), 0.0, size.width() - 1),
                      std::clamp(point.y(), 0.0, size.height() - 1));
    placeCross();
    if (onHover)
        onHover(cursor_);
}

void PlotPointer::placeCross() {
    const QPoint at = (cursor_ * scale_()).toPoint();
    // Each line is 2 * 9 + 1 = 19 pixels long with the point in its middle: for x = 100 it covers
    // 91 to 109.
    across_->setGeometry(at.x() - kCrossArm, at.y(), 2 * kCrossArm + 1, 1);
    down_->setGeometry(at.x(), at.y() - kCrossArm, 1, 2 * kCrossArm + 1);
    // Both focus events call this method, so the cross appears and goes with the focus.
    const bool shown = picture_->hasFocus();
    across_->setVisible(shown);
    down_->setVisible(shown);
}

bool PlotPointer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != picture_)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        if (onHover)
            onHover(static_cast<QMouseEvent*>(event)->position() / scale_());
        break;
    case QEvent::Leave:
        if (onLeave)
            onLeave();
        break;
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        pressed_ = mouse->button() == Qt::LeftButton;
        pressedAt_ = mouse->position();
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF moved = mouse->position() - pressedAt_;
        // Compared in logical pixels, before scaling, and on the larger axis: a move of (3, 4) is
        // still a click, one of (5, 0) is a drag and chooses nothing.
        if (pressed_ && mouse->button() == Qt::LeftButton &&
            std::max(std::abs(moved.x()), std::abs(moved.y())) <= kClickSlack) {
            cursor_ = mouse->position() / scale_();
            placeCross();
            if (onChoose)
                onChoose(cursor_);
        }
        pressed_ = false;
        break;
    }
    case QEvent::FocusIn:
        placeCross();
        if (onHover)
            onHover(cursor_);
        break;
    case QEvent::FocusOut:
        placeCross();
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const double step = key->modifiers() & Qt::ShiftModifier ? 1 : kStep;
        QPointF to = cursor_;
        switch (key->key()) {
        case Qt::Key_Left:
            to.rx() -= step;
            break;
        case Qt::Key_Right:
            to.rx() += step;
            break;
        case Qt::Key_Up:
            to.ry() -= step;
            break;
        case Qt::Key_Down:
            to.ry() += step;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (onChoose)
                onChoose(cursor_);
            return true;
        default:
            // Keys not used here go on to the picture, so Tab still moves the focus.
            return false;
        }
        setCursor(to);
        return true;
    }
    default:
        break;
    }
    // Mouse and focus events are only observed; the label handles them as well.
    return false;
}
