// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <span>

// Layouts are designed in pixels of a 120 ppi screen. A window scales its designed geometry
// and font heights once, when it is created, into Qt's logical pixels (96 per inch) times a
// fit factor, which shrinks the whole design on a screen too small for it; Qt then maps
// logical pixels to the screen.
namespace design {

constexpr double kFixedScale = 96.0 / 120.0;

// The frame a window manager puts around a window, as far as it can be known before any
// window is shown: the title bar and borders of common desktops, in logical pixels.
constexpr QMargins kAssumedFrame{4, 38, 4, 6};

// Below half size the designed fonts are no longer readable: the design shrinks no further.
constexpr double kSmallestFit = 0.5;

// The largest factor, at most 1, by which the design can be scaled so that every window of
// the given designed client sizes (design pixels), with `frame` around it, fits inside
// `available` (logical pixels); never below kSmallestFit.
double fitFactor(QSize available, std::span<const QSize> designedSizes, QMargins frame);

// The fit factor of this run, 1 until set: set once at start-up, before any window is made.
void setFit(double fit);
double fit();

// Logical pixels per design pixel: the fixed factor times the fit factor.
double scale();

// A design coordinate in logical pixels, and back.
int toLogical(int designPixels);
int toDesign(int logicalPixels);

// `frame` moved only as much as needed to lie inside `available`; a frame larger than the
// area keeps its top left corner inside, so that its title bar stays within reach.
QRect keptInside(const QRect& frame, const QRect& available);

// Scales the geometry of `window` and of the controls placed on its client area, and sets
// the pixel size of every font whose design height the property "designFontHeight" gives;
// at a fit factor other than 1 the window's own font shrinks or grows with the design. Each
// control keeps its designed geometry in the property "designGeometry".
void scaleWindow(QWidget* window, QWidget* clientArea);

// A control's geometry in design pixels, as its layout gives it.
QRect designedGeometry(const QWidget* control);

// The frame of a window designed at `designed` (design pixels from the top left corner of
// the screen, whose geometry is `screen`) with a client area of `clientSize` logical pixels:
// there, moved as little as keeps it inside `available`.
QRect placedFrame(QPoint designed, QSize clientSize, const QRect& screen, const QRect& available,
                  QMargins frame = kAssumedFrame);

// Moves a window, at its present size, to the frame placedFrame gives for the position of
// its layout's property "designPosition" on the primary screen. Call before it is shown.
void placeWindow(QWidget* window);

// The client size a layout designs for its window, read from a window built from it.
template <typename Form, typename Window = QWidget> QSize designedSize() {
    Window window;
    Form form;
    form.setupUi(&window);
    return window.size();
}

} // namespace design
