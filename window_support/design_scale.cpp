// SPDX-License-Identifier: GPL-3.0-or-later
#include "design_scale.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace design {

namespace {

// Every conversion below reads this factor, so a change after a window has been scaled would leave
// that window at the old ratio.
double fitOfThisRun = 1;

} // namespace

double fitFactor(QSize available, std::span<const QSize> designedSizes, QMargins frame) {
    double fit = 1;
    for (const QSize& size : designedSizes) {
        // A window designed 1000 wide needs 1000 * 0.8 = 800 logical pixels; with 648 available
        // and borders of 4 + 4, 640 / 800 gives a factor of 0.8.
        const double across =
            (available.width() - frame.left() - frame.right()) / (size.width() * kFixedScale);
        const double down =
            (available.height() - frame.top() - frame.bottom()) / (size.height() * kFixedScale);
        fit = std::min({fit, across, down});
    }
    // When this lower limit applies, the largest window may still not fit.
    return std::max(fit, kSmallestFit);
}

void setFit(double fit) {
    fitOfThisRun = fit;
}

double fit() {
    return fitOfThisRun;
}

double scale() {
    return kFixedScale * fitOfThisRun;
}

// Rounding makes the way back inexact: at fit 1, design 2 (1.6) and 3 (2.4) both become 2.
int toLogical(int designPixels) {
    return static_cast<int>(std::lround(designPixels * scale()));
}

int toDesign(int logicalPixels) {
    return static_cast<int>(std::lround(logicalPixels / scale()));
}

QRect keptInside(const QRect& frame, const QRect& available) {
    const auto within = [](int start, int length, int low, int room) {
        // In a room of 800 from 0, a length of 300 starting at 700 moves to 500. A length of 900
        // would give -100, and the outer max brings it back to 0, so the low edge wins.
        return std::max(low, std::min(start, low + room - length));
    };
    return QRect(QPoint(within(frame.x(), frame.width(), available.x(), available.width()),
                        within(frame.y(), frame.height(), available.y(), available.height())),
                 frame.size());
}

namespace {

// Edges are scaled, not sizes, so that controls that touch in the design still touch.
QRect scaled(const QRect& r) {
    // At fit 1, x 2 with width 2 gives edges 2 and 3, so width 1; scaling the width by itself
    // would give 2 and overlap a neighbour that starts at 4.
    const int left = toLogical(r.x());
    const int top = toLogical(r.y());
    return QRect(left, top, toLogical(r.x() + r.width()) - left,
                 toLogical(r.y() + r.height()) - top);
}

void scaleFont(QWidget* widget) {
    const QVariant height = widget->property("designFontHeight");
    if (!height.isValid())
        return;
    QFont font = widget->font();
    font.setPixelSize(toLogical(height.toInt()));
    widget->setFont(font);
}

// The font a window's controls inherit, shrunk or grown with the design.
void fitWindowFont(QWidget* window) {
    if (fitOfThisRun == 1)
        return;
    // A font holds its size either in pixels or in points, and pixelSize() is -1 for the latter.
    // The size is already logical, so only the fit factor applies, not the fixed scale.
    QFont font = window->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(
            std::max(1, static_cast<int>(std::lround(font.pixelSize() * fitOfThisRun))));
    else
        font.setPointSizeF(font.pointSizeF() * fitOfThisRun);
    window->setFont(font);
}

} // namespace

void scaleWindow(QWidget* window, QWidget* clientArea) {
    // This goes first, since a design height on the window itself then replaces the fitted size;
    // in the other order that font would be shrunk twice.
    fitWindowFont(window);
    scaleFont(window);
    for (QWidget* child : window->findChildren<QWidget*>())
        scaleFont(child);
    for (QWidget* control : clientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Recorded before the geometry is overwritten. A second call on the same window would
        // record the scaled geometry as the designed one and scale it again.
        control->setProperty("designGeometry", control->geometry());
        control->setGeometry(scaled(control->geometry()));
    }
    // A window's size is its client area: scaled as a size, not from its edges.
    const QSize designed = window->size();
    window->resize(toLogical(designed.width()), toLogical(designed.height()));
}

QRect designedGeometry(const QWidget* control) {
    return control->property("designGeometry").toRect();
}

QRect placedFrame(QPoint designed, QSize clientSize, const QRect& screen, const QRect& available,
                  QMargins frame) {
    // Only the offset is in design pixels; the screen's corner is already logical.
    const QPoint position =
        screen.topLeft() + QPoint(toLogical(designed.x()), toLogical(designed.y()));
    return keptInside(QRect(position, clientSize.grownBy(frame)), available);
}

void placeWindow(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    window->move(placedFrame(window->property("designPosition").toPoint(), window->size(),
                             screen->geometry(), screen->availableGeometry())
                     .topLeft());
}

} // namespace design
