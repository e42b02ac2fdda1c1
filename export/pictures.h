// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The export tool's pictures, in a module of their own that the tool loads only when a
// picture is asked for: numbers and captions then need neither Qt's GUI libraries nor fonts.
// The module and the tool are built together, from the same sources, by the same compiler.

#include "core/many_seeds.h"
#include "core/sweep.h"
#include "plot_run.h"
#include "plot_view.h"

#include "build_id.h"
#include "version.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class QCoreApplication;

struct PictureRequest {
    const PlotRun& run; // the run and the parameters it was made from
    PlotView view;
    int pngScale; // 1 or 2
    bool png, svg;
    // The sweep view's points and the parameter swept (--sweep), the seeds view's runs and the
    // first of their seeds (--seeds), where the view is one of these.
    const std::vector<core::SweepPoint>* sweep = nullptr;
    core::SweptParameter swept{};
    const core::SeedsResult* seeds = nullptr;
    quint64 firstSeed = 0;
    bool captions; // the plot under the graph's title and parameter line
};

struct Pictures {
    QString problem;                    // why the view cannot be drawn; empty when it was
    std::optional<QByteArray> png, svg; // nothing where it could not be encoded
};

struct PictureModule {
    // The application object pictures need (a QGuiApplication), made in place of the tool's.
    QCoreApplication* (*makeApplication)(int& argc, char** argv);
    void (*draw)(const PictureRequest& request, Pictures& pictures);
    // Readies what every picture needs, the fonts, with the application made: for a tool that
    // would wait for its run meanwhile.
    void (*prepare)();
};

// The module's entry: its functions, or null when it has none to give.
extern "C" const PictureModule* fauvelinPictureModule();
inline constexpr char kPictureModuleSymbol[] = "fauvelinPictureModule";

// What the module was built as, read by the tool before it calls the entry: a module of
// another version, another commit or another layout of these structures is refused. A C
// string, so that it reads the same whatever the layout of the rest.
extern "C" const char* fauvelinPictureModuleIdentity();
inline constexpr char kPictureModuleIdentitySymbol[] = "fauvelinPictureModuleIdentity";

// The sizes of the structures the tool and the module share.
struct PictureModuleLayout {
    std::size_t request = sizeof(PictureRequest);
    std::size_t pictures = sizeof(Pictures);
    std::size_t module = sizeof(PictureModule);
};

// The identity of a module of this version and commit with the given layout: the tool and the
// module compute it alike, and it must match to the byte.
inline std::string pictureModuleIdentity(const char* build = FAUVELIN_BUILD_ID,
                                         const PictureModuleLayout& layout = {}) {
    return std::string("fauvelin-export-pictures " FAUVELIN_VERSION " build ") + build +
           " request " + std::to_string(layout.request) + " pictures " +
           std::to_string(layout.pictures) + " module " + std::to_string(layout.module);
}
