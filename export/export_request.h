// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/sweep.h"

#include "parameters.h"
#include "plot_view.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <span>
#include <utility>
#include <vector>

// What a command line of fauvelin-export asks for, read whole before anything runs: the
// panel to start from and its changes, the lesson file, the run and the outputs.

// What the tool writes.
enum class ExportOutput { Lesson, Captions, Png, Svg, Csv };

// The options that produce output, in the order the outputs are written: the lesson file before
// the model runs, the others after it.
struct OutputOption {
    const char* name; // without the leading "--"
    ExportOutput output;
    bool takesFile; // else a flag, written to standard output
    bool picture;   // drawn by the picture module
};
inline constexpr OutputOption kOutputOptions[] = {
    {"save", ExportOutput::Lesson, true, false}, {"captions", ExportOutput::Captions, false, false},
    {"png", ExportOutput::Png, true, true},      {"svg", ExportOutput::Svg, true, true},
    {"csv", ExportOutput::Csv, true, false},
};

// --sweep NAME FROM TO STEPS [--transient YEARS]: the values as typed, read with the panel.
struct SweepOption {
    core::SweptParameter parameter;
    QString from, to;
    int values = 0;
    std::optional<QString> transient; // half the period when not given
};

struct ExportRequest {
    bool help = false;
    bool version = false;

    // The panel: the sample set or a lesson file, then the edits given, in the panel's order.
    bool sample = false;
    std::optional<QString> open;
    std::vector<std::pair<PanelEdit, QString>> edits;
    bool logistic = false;
    bool alternate = false;
    bool saturating = false; // --holling
    bool harvest = false;    // --harvest-prey, --harvest-predator
    std::optional<SweepOption> sweep;
    std::optional<int> seeds; // --seeds N with --stochastic: that many seeds from its seed
    // --observed FILE: a table of observed counts (else those of the lesson opened); --fit
    // fits the run to them, every fittable number but those --hold names.
    std::optional<QString> observed;
    bool fit = false;
    std::vector<core::SweptParameter> held;

    // What --save writes beside the panel.
    std::optional<QString> title, note, interval;

    // The run.
    std::optional<quint64> stochasticSeed;
    bool reference = false;

    // The outputs, in the order of kOutputOptions, each with its file (empty for the captions).
    // Without any, CSV to standard output ("-").
    std::vector<std::pair<ExportOutput, QString>> outputs;
    qsizetype every = 1;
    PlotView view = PlotView::Time;
    int pngScale = 1;
    bool pictureCaptions = false; // --with-captions: the pictures under the title and line
    // --language CODE: the captions, the pictures' texts and the messages in that language.
    std::optional<QString> language;

    // The file of an output asked for, else nothing.
    std::optional<QString> output(ExportOutput output) const;
    // Whether the model runs: an output other than the lesson file is asked for.
    bool runsModel() const;
};

// The request of the arguments (the program's name first). A usage error leaves a one-line
// problem in `problem` (Qt's text for an unknown option or a missing value); --help and
// --version are read before the values are checked.
ExportRequest readExportRequest(const QStringList& arguments, QString& problem);

// Whether the command line asks for a picture, which needs the picture module and a GUI
// application: read before Qt is started, from the bytes as given, as readExportRequest reads
// them (an option's value is no option; a usage error, --help and --version draw nothing).
// Where it does, the request read is left in `read`, when given.
bool asksForPictures(std::span<char* const> arguments, ExportRequest* read = nullptr);
