// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include "canvas.h"
#include "captions.h"
#include "phase_plot.h"
#include "plot.h"
#include "plot_export.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

QCoreApplication* makeApplication(int& argc, char** argv) {
    return new QGuiApplication(argc, argv);
}

void draw(const PictureRequest& r, Pictures& pictures) {
    const PlotGeometry geometry = plotGeometryFor(1140, 600);
    Canvas canvas(geometry.GraphWidth, geometry.GraphHeight);
    if (r.phasePlane) {
        const PlotRun run{r.parameters, r.steps, r.times, r.preys, r.predators};
        if (!hasPhasePlane(run)) {
            pictures.problem = QCoreApplication::translate(
                "PhasePlot", "A run with a single species has no phase plane.");
            return;
        }
        phasePlaneDraw(canvas, geometry, run);
    } else {
        graphDraw(canvas, geometry, r.parameters.PreyName, r.parameters.PredatorName, r.steps,
                  r.parameters.Years, r.times, r.preys, r.predators);
    }
    if (r.png)
        pictures.png = plotPng(canvas, r.pngScale);
    if (r.svg)
        pictures.svg = plotSvg(canvas, graphTitle(r.parameters));
}

constexpr PictureModule kModule{makeApplication, draw};

} // namespace

extern "C" Q_DECL_EXPORT const PictureModule* fauvelinPictureModule() {
    return &kModule;
}
