// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window's exploring by hand: the Explore panel and its live redraw, the direction
// field, the runs started by clicks in the phase plane and the point under the pointer.

#include "captions.h"
#include "clicked_orbits.h"
#include "errors.h"
#include "explore_panel.h"
#include "fvl_graph.h"
#include "parameters.h"
#include "phase_plot.h"
#include "plot_description.h"
#include "plot_pointer.h"
#include "run_ahead.h"
#include "settings_file.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolTip>

#include <algorithm>
#include <thread>

namespace {

// Lets the user change the shown run from the graph window itself. A moved slider ends in
// showExplored, which takes a run computed ahead or calls RunModel, puts the result into scene_
// and redraws; a click in the phase plane ends in startClickedRun, which adds an orbit beside that
// run. Changes to scene_ raise sceneChanges_ before redraw(), because drawScene leaves a picture
// with an unchanged count as it is. setUpExplore has to come first, since the other methods use
// the panel, the toggle and the RunAhead it makes.
const QString kExploreKey = QStringLiteral("graph/explore");
const QString kDirectionFieldKey = QStringLiteral("graph/directionField");

} // namespace

// Runs once from the constructor, after btFit is in place, because the toggle stands left of it,
// and before createCommands, which puts acClearClicked into the plot's menu. RunAhead gets the
// clamped thread count less one: 8 hardware threads give 5 - 1 = 4, and a single or unknown (0)
// count gives 2 - 1 = 1.
void TfFvlG::setUpExplore() {
    cbExplore = new QCheckBox(tr("E&xplore"), this);
    cbExplore->setObjectName(QStringLiteral("cbExplore"));
    cbExplore->resize(cbExplore->sizeHint().width(), cbAccurate->height());
    placeExploreToggle();
    cbExplore->setToolTip(tr("Sliders for every number of the run: the plot follows them as "
                             "they move."));
    setTabOrder(rbSweep, cbExplore);
    setTabOrder(cbExplore, btSave);

    explorePanel_ = new ExplorePanel(this);
    // The panel's font at the design's fit, as the windows' own fonts are.
    exploreFont_ = std::pair{explorePanel_->font(), 1.0};
    scaleExploreFont();
    explorePanel_->onChange = [this](const ParameterSet& p) { showExplored(p); };
    // A few threads, leaving one for the window.
    runAhead_ =
        std::make_shared<RunAhead>(std::clamp(std::thread::hardware_concurrency(), 2u, 5u) - 1);
    explorePanel_->onGuess = [this](const std::vector<ParameterSet>& next) {
        runAhead_->guess(next);
    };
    // onApplyExplored is looked up at the click, so the window's owner may set it after the
    // construction or leave it empty.
    explorePanel_->onApply = [this](const ParameterSet& p, const std::vector<ExploreNumber>& n) {
        if (onApplyExplored)
            onApplyExplored(p, n);
    };
    acClearClicked = new QAction(tr("Clear clicked orbits"), this);
    acClearClicked->setEnabled(false);
    connect(acClearClicked, &QAction::triggered, this, [this] { clearClickedRuns(); });
    connect(explorePanel_->btClearClicked, &QPushButton::clicked, acClearClicked,
            &QAction::trigger);
    connect(explorePanel_->btUseAsStart, &QPushButton::clicked, this, [this] {
        // chosen_ is empty until a click in the phase plane has started a run, and showExplored
        // empties it again.
        if (!chosen_)
            return;
        // Copied before the sliders move: the run they ask for goes through showExplored, which
        // resets chosen_.
        const QPointF start = *chosen_;
        explorePanel_->setValue(ExploreNumber::N0, start.x());
        explorePanel_->setValue(ExploreNumber::P0, start.y());
        // The whole set is handed over, but the list names just the two initial populations as the
        // numbers to apply.
        if (onApplyExplored)
            onApplyExplored(explorePanel_->parameters(), {ExploreNumber::N0, ExploreNumber::P0});
    });
    connect(explorePanel_->cbDirectionField, &QCheckBox::toggled, this,
            [this](bool on) { setDirectionField(on); });
    // Escape and the panel's close button reject the dialog. Going through setExploreShown unticks
    // the toggle and stores the choice, which would otherwise still say that the panel is open.
    connect(explorePanel_, &QDialog::rejected, this, [this] { setExploreShown(false); });

    // The scale is passed as a function, not a number, because it changes whenever the window is
    // resized.
    pointer_ = new PlotPointer(imGraph, [this] { return plotScale(); });
    // The picture takes the focus last, so the window opens with it on the first choice.
    setTabOrder(btClose, imGraph);
    rbTimePlot->setFocus();
    pointer_->onHover = [this](QPointF pixel) { pointAt(pixel); };
    pointer_->onLeave = [this] { explorePanel_->showPoint(QString()); };
    pointer_->onChoose = [this](QPointF pixel) { chooseAt(pixel); };

    // The stored choices only set the boxes and the scene here. The panel itself appears in
    // showEvent, which looks at cbExplore once the window has a place on the screen.
    const QSettings settings = programSettings();
    {
        const QSignalBlocker blocker(cbExplore);
        cbExplore->setChecked(settings.value(kExploreKey, false).toBool());
    }
    // Set directly, since setDirectionField would write the setting straight back and could ask
    // for a redraw before there is a run.
    scene_.directionField = settings.value(kDirectionFieldKey, false).toBool();
    {
        const QSignalBlocker blocker(explorePanel_->cbDirectionField);
        explorePanel_->cbDirectionField->setChecked(scene_.directionField);
    }
    connect(cbExplore, &QCheckBox::toggled, this, [this](bool on) { setExploreShown(on); });
}

// Reached from the toggle, from the panel's rejection and from showEvent. The blocked tick keeps
// the toggle from calling this again. While the window is hidden, switching on just stores the
// choice, and showEvent opens the panel later.
void TfFvlG::setExploreShown(bool on) {
    {
        const QSignalBlocker blocker(cbExplore);
        cbExplore->setChecked(on);
    }
    programSettings().setValue(kExploreKey, on);
    if (on && isVisible()) {
        // Filled only when it has no rows yet. Another setRun would take the explored run for the
        // one Graph drew, which is where Reset goes back to.
        if (scene_.run && explorePanel_->rows().empty())
            explorePanel_->setRun(scene_.run->parameters);
        // Before show(), because placeExplorePanel leaves a visible panel alone.
        placeExplorePanel();
        explorePanel_->show();
        explorePanel_->raise();
    } else if (!on) {
        explorePanel_->hide();
    }
}

// In the free corner right of the title, its right edge over Close's.
void TfFvlG::placeExploreToggle() {
    // resizeEvent comes here too, and there is nothing to move until setUpExplore has made the
    // toggle. cbFitOrbit follows afterwards because its place is reckoned from the toggle's.
    if (cbExplore != nullptr)
        cbExplore->move((btFit != nullptr ? btFit->x() - 16 : btClose->geometry().right() + 1) -
                            cbExplore->width(),
                        stTitle->y());
    placeFitOrbit();
}

// Beside the graph window where the screen has room, else over its right edge.
void TfFvlG::placeExplorePanel() {
    // An open panel stays where the user has dragged it.
    if (explorePanel_->isVisible())
        return;
    explorePanel_->adjustSize();
    const QRect frame = frameGeometry();
    const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect room = shown != nullptr ? shown->availableGeometry() : frame;
    const QSize size = explorePanel_->frameGeometry().size();
    // QRect::right() is the last pixel inside, hence the + 1. With a frame ending at 899 the panel
    // starts at 900. With one ending at 1799, a panel 300 wide would reach 2100 on a screen 1920
    // wide, so it starts at 1920 - 300 = 1620 and covers the window's edge.
    int x = frame.right() + 1;
    if (x + size.width() > room.right() + 1)
        x = std::max(room.left(), room.right() + 1 - size.width());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow: a panel taller than the screen starts at the screen's top.
    const int y = std::clamp(frame.top(), room.top(),
                             std::max(room.top(), room.bottom() + 1 - size.height()));
    explorePanel_->move(x, y);
}

// The new run is completed in a local variable before the scene is touched, so numbers that make
// RunModel fail leave the last good plot standing with the problem shown in the panel.
void TfFvlG::showExplored(const ParameterSet& parameters) {
    std::optional<PlotRun> ahead = runAhead_->take(parameters);
    PlotRun run = ahead ? std::move(*ahead)
                        : PlotRun{parameters, stepsForYears(parameters.Years), {}, {}, {}};
    try {
        if (!ahead)
            RunModel(parameters, run.Steps, run.Times, run.Preys, run.Predators);
    } catch (const ProgramError& error) {
        explorePanel_->showProblem(error.message());
        return;
    }
    explorePanel_->showProblem(QString());
    // A new shared object replaces the old one, which is not changed in place: keepRun hands the
    // same pointer to the kept runs.
    scene_.run = std::make_shared<const PlotRun>(std::move(run));
    // What follows was computed from the previous numbers: the stochastic run, the accurate
    // solution, the clicked orbits and the chosen start. Clearing runKept_ lets the new run be
    // kept.
    scene_.stochastic.reset();
    scene_.accurate.reset();
    scene_.clicked.clear();
    ++sceneChanges_;
    chosen_.reset();
    reference_.reset();
    runKept_ = false;
    setCaptions(stTitle->text(), parameterLine(parameters));
    const PlotRun& shown = *scene_.run;
    const QString phasePlane = phasePlaneDescription(parameters);
    describePlot(plotDescription(parameters.PreyName, parameters.PredatorName, parameters.Years,
                                 shown.Times, shown.Preys, shown.Predators) +
                 (phasePlane.isEmpty() ? QString() : u' ' + phasePlane));
    redraw();
}

// Runs the shown model from another start, with the same number of steps. A failing run is
// reported in the panel and adds nothing.
void TfFvlG::startClickedRun(double N, double P) {
    if (!scene_.run)
        return;
    ParameterSet parameters = scene_.run->parameters;
    parameters.Prey0 = N;
    parameters.Predator0 = P;
    PlotRun run{parameters, scene_.run->Steps, {}, {}, {}};
    try {
        RunModel(parameters, run.Steps, run.Times, run.Preys, run.Predators);
    } catch (const ProgramError& error) {
        explorePanel_->showProblem(error.message());
        return;
    }
    scene_.clicked.push_back(std::move(run));
    // The oldest orbit makes way, so at most kClickedOrbits are held.
    if (scene_.clicked.size() > kClickedOrbits)
        scene_.clicked.erase(scene_.clicked.begin());
    ++sceneChanges_;
    chosen_ = QPointF(N, P);
    explorePanel_->btUseAsStart->setEnabled(true);
    redraw();
}

void TfFvlG::clearClickedRuns() {
    scene_.clicked.clear();
    ++sceneChanges_;
    redraw();
}

void TfFvlG::setDirectionField(bool on) {
    {
        const QSignalBlocker blocker(explorePanel_->cbDirectionField);
        explorePanel_->cbDirectionField->setChecked(on);
    }
    // Stored before the early return, so the setting agrees with the box even when the scene
    // already has the value.
    programSettings().setValue(kDirectionFieldKey, on);
    if (scene_.directionField == on)
        return;
    scene_.directionField = on;
    ++sceneChanges_;
    redraw();
}

// The scale is built from the shown, kept and accurate runs, the fit choice and the observations,
// as in chooseAt, so the values read out are those a click would start from. In the other views,
// or where no value belongs to the pixel, the text stays empty and both the panel's line and the
// tool tip go away.
void TfFvlG::pointAt(QPointF pixel) {
    if (!scene_.run)
        return;
    QString text;
    const PlotView view = shownView();
    if (view == PlotView::PhasePlane) {
        const PlotRun* accurate = scene_.accurate ? &*scene_.accurate : nullptr;
        const PhaseScale scale = phasePlaneScale(*scene_.run, scene_.kept.runs(), accurate,
                                                 scene_.fitOrbit, &scene_.observed);
        if (const auto values = phaseValuesAt(plotGeometry(), scale, pixel))
            text = phasePointText(*values);
    } else if (view == PlotView::Time) {
        if (const auto sample = timeSampleAt(plotGeometry(), *scene_.run, pixel.x()))
            text = timePointText(*scene_.run, *sample);
    }
    explorePanel_->showPoint(text);
    // The pixel is in the plot's designed units. At a scale of 1.5 the point (100, 40) is (150,
    // 60) on the label, and the tip opens 12 pixels further right and down at (162, 72).
    const QPoint at = (pixel * plotScale()).toPoint();
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(imGraph->mapToGlobal(at + QPoint(12, 12)), text, imGraph);
}

// Only the phase plane gives both populations for one point; a point of the time plot could not
// start a run.
void TfFvlG::chooseAt(QPointF pixel) {
    if (!scene_.run || shownView() != PlotView::PhasePlane)
        return;
    const PlotRun* accurate = scene_.accurate ? &*scene_.accurate : nullptr;
    const PhaseScale scale = phasePlaneScale(*scene_.run, scene_.kept.runs(), accurate,
                                             scene_.fitOrbit, &scene_.observed);
    if (const auto values = phaseValuesAt(plotGeometry(), scale, pixel))
        startClickedRun(values->x(), values->y());
}
