// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include "canvas.h"
#include "captioned_plot.h"
#include "captions.h"
#include "plot.h"
#include "plot_export.h"
#include "plot_scene.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

QCoreApplication* makeApplication(int& argc, char** argv) {
    return new QGuiApplication(argc, argv);
}

void draw(const PictureRequest& r, Pictures& pictures) {
    const PlotGeometry geometry = plotGeometryFor(1140, 600);
    PlotScene scene;
    scene.view = r.view;
    // The scene lives only while it is drawn: it shows the tool's run where it lies, uncopied
    // (at 2000 years its series hold 11 MB).
    scene.run = SharedRun(SharedRun(), &r.run);
    if (r.sweep)
        scene.sweep = SweepPlot{r.run.parameters, r.swept, *r.sweep};
    if (r.seeds)
        scene.seeds = SeedsPlot{r.run.parameters, r.firstSeed, *r.seeds};
    // The window shows the time plot in place of a phase plane it cannot draw; the tool says so.
    if (shownView(scene) != r.view) {
        pictures.problem = QCoreApplication::translate(
            "PhasePlot", "A run with a single species has no phase plane.");
        return;
    }
    Canvas plot(geometry.GraphWidth, geometry.GraphHeight);
    drawPlotScene(plot, geometry, scene);
    std::optional<Canvas> captioned;
    if (r.captions)
        captioned =
            captionedPlot(plot, graphTitle(r.run.parameters), parameterLine(r.run.parameters));
    Canvas& canvas = captioned ? *captioned : plot;
    if (r.png)
        pictures.png = plotPng(canvas, r.pngScale);
    if (r.svg)
        pictures.svg = plotSvg(canvas, graphTitle(r.run.parameters));
}

// The canvas's face measured once: Qt's font database is filled and the face every picture
// writes in is loaded, which its first text would do. (The bold face of the captions is left
// to a picture that has them.)
void prepare() {
    Canvas(1, 1).textWidth(QStringLiteral("0"));
}

constexpr PictureModule kModule{makeApplication, draw, prepare};

} // namespace

extern "C" Q_DECL_EXPORT const PictureModule* fauvelinPictureModule() {
    return &kModule;
}

extern "C" Q_DECL_EXPORT const char* fauvelinPictureModuleIdentity() {
    static const std::string identity = pictureModuleIdentity();
    return identity.c_str();
}
