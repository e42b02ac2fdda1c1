// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window_on_demand.h"

#include <QObject>

#include <span>
#include <vector>

class QAction;
class QMainWindow;
class QWidget;
class TfFvlG;
class TfFvlH;

// The size for the projector: View > Zoom in, Zoom out and Actual size scale the main, graph and
// help windows as a whole (geometry, fonts, the field and the plot), from the size fitted to the
// screen up to the largest at which every window still fits it. The zoom is remembered and
// applied when the windows are made; at zoom 1 every window is exactly as designed.

// The zoom steps above the actual size.
inline constexpr double kZoomSteps[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4};

// The next zoom up or down from `zoom`, at most `largest` (which it reaches when a step would
// pass it), never below 1.
double zoomedIn(double zoom, double largest);
double zoomedOut(double zoom);

// The largest zoom at which every window fits the primary screen at the fit chosen for it.
double largestZoom();

// The remembered zoom, within what the screen allows; 1 where none is remembered.
double rememberedZoom();
// Scales the design's fit by the remembered zoom: call after fitDesignToScreen, before any
// window is made.
void applyRememberedZoom();

// Scales a window made at the design's present scale by `ratio`, as a whole: its size, the
// geometry of every control placed by hand and every font set on a control. Each control keeps
// its geometry and font at the zoom it had when first scaled, so zooming back gives them back.
void rescaleWindow(QWidget* window, double from, double to);

// The View menu of the main window and its three commands, shared with the graph and help
// windows so that their keys work there too. A zoom scales those windows as well: it makes
// them first where they are not made yet.
class ZoomCommands : public QObject {
public:
    ZoomCommands(QMainWindow* main, WindowOnDemand<TfFvlG>& graph, WindowOnDemand<TfFvlH>& help);

    QAction* mViewZoomIn = nullptr;
    QAction* mViewZoomOut = nullptr;
    QAction* mViewActualSize = nullptr;

    double zoom() const { return zoom_; }
    // Shows every window at this zoom, within what the screen allows, and remembers it.
    void setZoom(double zoom);

private:
    double largestNow() const;
    void updateCommands();
    // The main window and those of the graph and help windows that are made.
    std::vector<QWidget*> windows() const;

    QMainWindow* main_;
    WindowOnDemand<TfFvlG>& graph_;
    WindowOnDemand<TfFvlH>& help_;
    double zoom_ = 1;
};
