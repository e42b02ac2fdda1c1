// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot_scene.h"

#include "phase_plot.h"
#include "stochastic_overlay.h"

// Picks the view a scene can be drawn in and hands its data to that view's drawing routine.
// drawPlotScene relies on shownView, which returns the sweep or seeds view only when their data
// exist, so both can be dereferenced unchecked. runScene copies field by field, so a new scene
// field reaches its result only when added there.
PlotScene runScene(const PlotScene& scene, PlotView view) {
    PlotScene drawn;
    drawn.view = view;
    drawn.run = scene.run;
    drawn.stochastic = scene.stochastic;
    drawn.kept = scene.kept;
    drawn.accurate = scene.accurate;
    drawn.fitOrbit = scene.fitOrbit;
    drawn.directionField = scene.directionField;
    drawn.clicked = scene.clicked;
    drawn.observed = scene.observed;
    return drawn;
}

PlotView shownView(const PlotScene& scene) {
    if (scene.view == PlotView::Sweep)
        return scene.sweep ? PlotView::Sweep : PlotView::Time;
    if (scene.view == PlotView::Seeds)
        return scene.seeds && scene.run ? PlotView::Seeds : PlotView::Time;
    // Without a run the chosen view stands, as there is nothing to ask for a phase plane.
    return scene.run && !hasPhasePlane(*scene.run) ? PlotView::Time : scene.view;
}

void drawPlotScene(Canvas& canvas, const PlotGeometry& g, const PlotScene& scene) {
    const PlotView view = shownView(scene);
    // Handled ahead of the check for a run, because a sweep is drawn without one.
    if (view == PlotView::Sweep) {
        sweepPlotDraw(canvas, g, *scene.sweep);
        return;
    }
    if (!scene.run)
        return;
    if (view == PlotView::Seeds) {
        seedsPlotDraw(canvas, g, *scene.run, *scene.seeds);
        return;
    }
    if (scene.stochastic) {
        if (view == PlotView::PhasePlane)
            stochasticPhasePlaneDraw(canvas, g, *scene.run, *scene.stochastic);
        else
            stochasticTimePlotDraw(canvas, g, *scene.run, *scene.stochastic);
        return;
    }
    const PlotRun* accurate = scene.accurate.get();
    // Null stands for no observations; otherwise the pointer refers into the scene, without a
    // copy.
    const core::Observations* observed = scene.observed.empty() ? nullptr : &scene.observed;
    if (view == PlotView::PhasePlane)
        phasePlaneDraw(canvas, g, *scene.run, scene.kept.runs(), accurate,
                       {scene.directionField, scene.clicked, scene.fitOrbit, observed});
    else
        graphDrawOver(canvas, g, *scene.run, scene.kept.runs(), accurate, observed);
}
