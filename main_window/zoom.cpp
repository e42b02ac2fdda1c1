// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoom.h"

#include "design_scale.h"
#include "designed_sizes.h"
#include "fvl_graph.h"
#include "fvl_help.h"
#include "settings_file.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// Zooms the program's windows between actual size and the largest that fits the primary screen,
// and keeps the choice in the settings. applyRememberedZoom puts the saved zoom into the design
// fit, which the windows are then made at; after that the View menu's commands go through
// ZoomCommands::setZoom, which scales the windows. Each scaled value starts from a base stored on
// its widget, so rounding does not build up over repeated zooms. The fit of the screen and the
// zoom at start-up are shared by the whole file.
struct TfFvl {
    Q_DECLARE_TR_FUNCTIONS(TfFvl)
};

const QString kZoomKey = QStringLiteral("view/zoom");

// The fit to the screen before any zoom, and the zoom the windows were made at.
double screenFit = 0;
double madeAtZoom = 1;

// Before the fit is recorded, it is found by taking the start-up zoom back out of the design fit.
double fitOfScreen() {
    return screenFit > 0 ? screenFit : design::fit() / madeAtZoom;
}

// How much larger than `size` (logical pixels, frame around it) a window can grow on the
// primary screen.
double roomFor(QSize size, QMargins frame) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen or an empty size there is nothing to measure, and 1 means no room to grow.
    if (screen == nullptr || size.isEmpty())
        return 1;
    const QSize available = screen->availableGeometry().size();
    return std::min(
        static_cast<double>(available.width() - frame.left() - frame.right()) / size.width(),
        static_cast<double>(available.height() - frame.top() - frame.bottom()) / size.height());
}

// Rounds the edges, not the width, so that controls that touch still touch. At 1.5, x 5 with width
// 5 runs from 8 to 15 and a neighbour at 10 starts at 15; a width rounded by itself would be 8 and
// overlap it.
QRect scaledEdges(const QRect& r, double k) {
    const auto at = [k](int v) { return static_cast<int>(std::lround(v * k)); };
    const int left = at(r.x());
    const int top = at(r.y());
    return QRect(left, top, at(r.x() + r.width()) - left, at(r.y() + r.height()) - top);
}

QSize scaledSize(QSize s, double k) {
    return QSize(static_cast<int>(std::lround(s.width() * k)),
                 static_cast<int>(std::lround(s.height() * k)));
}

// A control placed by hand: its parent lays out nothing.
bool placedByHand(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    // The inner widgets of scroll areas, spin boxes and combo boxes have no layout above them
    // either, but those controls place them themselves.
    return !widget->isWindow() && parent != nullptr && parent->layout() == nullptr &&
           !parent->inherits("QAbstractScrollArea") && !parent->inherits("QAbstractSpinBox") &&
           !parent->inherits("QComboBox");
}

// The value a widget had at the zoom it was first scaled from, kept in a property.
template <typename T> T based(QWidget* widget, const char* name, const T& now, double from) {
    // Only the first call stores `now` and its zoom; later calls return the stored value and
    // ignore both. A width of 100 first seen at 1.25 becomes 100 * 2 / 1.25 = 160 at zoom 2,
    // whatever zooms came between.
    const QByteArray at = QByteArray(name) + "At";
    if (!widget->property(name).isValid()) {
        widget->setProperty(name, QVariant::fromValue(now));
        widget->setProperty(at.constData(), from);
    }
    return widget->property(name).value<T>();
}

double baseZoom(const QWidget* widget, const char* name) {
    return widget->property((QByteArray(name) + "At").constData()).toDouble();
}

void rescaleFont(QWidget* widget, double from, double to) {
    const QFont now = widget->font();
    // A font sized in points reports a pixel size of -1. The base is kept in the unit the font
    // uses, and written back in that unit.
    const double size = now.pixelSize() > 0 ? now.pixelSize() : now.pointSizeF();
    const double base = based(widget, "zoomFont", size, from);
    const double k = to / baseZoom(widget, "zoomFont");
    QFont font = now;
    if (now.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(base * k))));
    else
        font.setPointSizeF(base * k);
    widget->setFont(font);
}

} // namespace

// Takes the first step above the present zoom, which needs kZoomSteps in rising order. The limit
// can fall between steps: with a next step of 1.5 and a largest zoom of 1.4 the result is 1.4.
double zoomedIn(double zoom, double largest) {
    for (const double step : kZoomSteps)
        if (step > zoom + 1e-9)
            return std::max(1.0, std::min(step, largest));
    return std::max(1.0, std::min(zoom, largest));
}

// Runs through all the steps, so the last one below the present zoom wins, or 1 when there is
// none.
double zoomedOut(double zoom) {
    double lower = 1;
    for (const double step : kZoomSteps)
        if (step < zoom - 1e-9)
            lower = step;
    return lower;
}

double largestZoom() {
    // As the layout files give them: start-up builds no window to read them.
    const QSize designed[] = {design::kDesignedTfFvl, design::kDesignedTfFvlG,
                              design::kDesignedTfFvlH};
    const double scale = design::kFixedScale * fitOfScreen();
    double room = 16;
    for (const QSize& size : designed)
        room = std::min(room, roomFor(scaledSize(size, scale), design::kAssumedFrame));
    return std::max(1.0, room);
}

double rememberedZoom() {
    const double zoom = programSettings().value(kZoomKey, 1.0).toDouble();
    // A saved value that is not finite counts as 1, since clamp would let a NaN through. The upper
    // limit matters when the screen is now smaller than when the zoom was saved.
    return std::clamp(std::isfinite(zoom) ? zoom : 1.0, 1.0, largestZoom());
}

void applyRememberedZoom() {
    // Recorded first, because rememberedZoom measures the largest zoom with it, and setFit then
    // changes what design::fit() is based on.
    screenFit = design::fit();
    madeAtZoom = rememberedZoom();
    design::setFit(screenFit * madeAtZoom);
}

void rescaleWindow(QWidget* window, double from, double to) {
    // The window's own size first: a larger minimum would grow it before it is read.
    auto* main = qobject_cast<QMainWindow*>(window);
    // The menu bar's height follows its font, not the zoom exactly. It is taken off the size here
    // and added again, measured anew, after the fonts have changed.
    const int bar = main != nullptr ? main->menuBar()->sizeHint().height() : 0;
    const QSize client = based(window, "zoomClient", window->size() - QSize(0, bar), from);
    const QSize minimum = based(window, "zoomMinimum", window->minimumSize(), from);
    const double k = to / baseZoom(window, "zoomClient");
    rescaleFont(window, from, to);
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->isWindow())
            continue;
        // Other children inherit their font from a parent that is rescaled; scaling them too would
        // give them a font of their own.
        if (child->testAttribute(Qt::WA_SetFont))
            rescaleFont(child, from, to);
        if (placedByHand(child)) {
            const QRect base = based(child, "zoomGeometry", child->geometry(), from);
            child->setGeometry(scaledEdges(base, to / baseZoom(child, "zoomGeometry")));
        }
    }
    // Set before the resize: when zooming out, the old minimum would keep the window from
    // shrinking.
    window->setMinimumSize(scaledSize(minimum, k));
    const QSize size = scaledSize(client, k);
    window->resize(size.width(),
                   size.height() + (main != nullptr ? main->menuBar()->sizeHint().height() : 0));
}

ZoomCommands::ZoomCommands(QMainWindow* main, WindowOnDemand<TfFvlG>& graph,
                           WindowOnDemand<TfFvlH>& help)
    : QObject(main), main_(main), graph_(graph), help_(help) {
    // Needed when applyRememberedZoom has not run; setZoom must find the screen's fit before it
    // changes the design fit.
    if (screenFit <= 0)
        screenFit = design::fit() / madeAtZoom;
    zoom_ = madeAtZoom;
    auto* view = new QMenu(TfFvl::tr("&View"), main);
    view->setObjectName(QStringLiteral("mView"));
    mViewZoomIn = view->addAction(TfFvl::tr("Zoom &in"));
    // Plus shares its key with the equals sign on many keyboards, so Ctrl and that key zoom in
    // without Shift.
    mViewZoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    mViewZoomOut = view->addAction(TfFvl::tr("Zoom &out"));
    mViewZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    mViewActualSize = view->addAction(TfFvl::tr("&Actual size"));
    mViewActualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    // Before Help, which stays last.
    QAction* helpMenu = nullptr;
    // Leaves the last menu in helpMenu. On an empty bar it stays null, and insertMenu then
    // appends.
    for (QAction* item : main->menuBar()->actions())
        helpMenu = item;
    main->menuBar()->insertMenu(helpMenu, view);
    for (QAction* command : {mViewZoomIn, mViewZoomOut, mViewActualSize})
        command->setShortcutContext(Qt::WindowShortcut);
    // A window made later takes the commands then, and may lower the largest zoom.
    const auto share = [this](QWidget& window) {
        // The shortcuts work per window, so each window must hold the actions itself.
        window.addActions({mViewZoomIn, mViewZoomOut, mViewActualSize});
        updateCommands();
    };
    graph.whenMade(share);
    help.whenMade(share);
    connect(mViewZoomIn, &QAction::triggered, this,
            [this] { setZoom(zoomedIn(zoom_, largestZoom())); });
    connect(mViewZoomOut, &QAction::triggered, this, [this] { setZoom(zoomedOut(zoom_)); });
    connect(mViewActualSize, &QAction::triggered, this, [this] { setZoom(1); });
    updateCommands();
}

// The largest zoom at which every window, at its present size, still fits the screen.
double ZoomCommands::largestNow() const {
    double room = 16;
    for (const QWidget* window : windows())
        room = std::min(room, roomFor(window->size(), design::kAssumedFrame));
    // The room is measured from present sizes, so it multiplies the present zoom: at 1.5 with room
    // for 1.2 times more, the largest is 1.8.
    return std::max(1.0, zoom_ * room);
}

std::vector<QWidget*> ZoomCommands::windows() const {
    std::vector<QWidget*> made{main_};
    for (QWidget* window :
         {static_cast<QWidget*>(graph_.ifMade()), static_cast<QWidget*>(help_.ifMade())})
        if (window != nullptr)
            made.push_back(window);
    return made;
}

void ZoomCommands::setZoom(double zoom) {
    // Each window is made at the zoom the others were made at, then scaled with them.
    graph_.get();
    help_.get();
    // Clamped only after both windows exist, because their sizes count in largestNow.
    zoom = std::clamp(zoom, 1.0, largestNow());
    programSettings().setValue(kZoomKey, zoom);
    if (zoom == zoom_)
        return;
    const double from = zoom_;
    zoom_ = zoom;
    // Set before any window is rescaled, so that layout code reading the design fit meets the new
    // zoom.
    design::setFit(fitOfScreen() * zoom);
    TfFvlG* graph = graph_.ifMade();
    if (graph != nullptr)
        graph->zoomLayout(from, zoom);
    for (QWidget* window : windows())
        rescaleWindow(window, from, zoom);
    // The graph window is told a second time, now that its controls have their new geometry.
    if (graph != nullptr)
        graph->zoomLayout(from, zoom, true);
    // A window that grew keeps its title bar and its far edge on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        for (QWidget* window : windows())
            if (window->isVisible())
                window->move(
                    design::keptInside(window->frameGeometry(), screen->availableGeometry())
                        .topLeft());
    updateCommands();
}

void ZoomCommands::updateCommands() {
    mViewZoomIn->setEnabled(zoom_ < largestNow() - 1e-9);
    mViewZoomOut->setEnabled(zoom_ > 1);
    // An exact comparison is enough, as the clamp in setZoom yields exactly 1 at actual size.
    mViewActualSize->setEnabled(zoom_ != 1);
}
