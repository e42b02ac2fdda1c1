// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The export tool's pictures, in a module of their own that the tool loads only when a
// picture is asked for: numbers and captions then need neither Qt's GUI libraries nor fonts.
// The module and the tool are built together, from the same sources, by the same compiler.

#include "integrator.h"
#include "parameter_set.h"
#include "plot_view.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QCoreApplication;

struct PictureRequest {
    const ParameterSet& parameters;
    qint32 steps;
    const TSimulationValues& times;
    const TSimulationValues& preys;
    const TSimulationValues& predators;
    PlotView view;
    int pngScale; // 1 or 2
    bool png, svg;
};

struct Pictures {
    QString problem;                    // why the view cannot be drawn; empty when it was
    std::optional<QByteArray> png, svg; // nothing where it could not be encoded
};

struct PictureModule {
    // The application object pictures need (a QGuiApplication), made in place of the tool's.
    QCoreApplication* (*makeApplication)(int& argc, char** argv);
    void (*draw)(const PictureRequest& request, Pictures& pictures);
};

// The one symbol of the module.
extern "C" const PictureModule* fauvelinPictureModule();
inline constexpr char kPictureModuleSymbol[] = "fauvelinPictureModule";
