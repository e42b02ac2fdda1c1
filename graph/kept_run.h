// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "compact_series.h"
#include "parameter_set.h"
#include "plot.h"
#include "plot_run.h"

#include <QPoint>

#include <memory>
#include <vector>

struct PhaseScale;

// Runs of up to this many samples, short runs (plot_run.h), are kept as they are.
constexpr std::size_t kKeptExactSamples = kShortRunSteps + 1;

// A run kept on the plot, with what the plots draw of it. A run of up to kKeptExactSamples
// samples is held as it is, shared with whatever else shows it, and drawn as the current run
// would be. A longer run, whose samples rise evenly in time and whose counts are finite and not
// below 0, is held compactly (compact_series.h): about two bytes a sample instead of 24, three
// kept runs of 2000 years in under 3 MB. Its columns and orbit pixels are found as those of
// the run itself, from values off by less than a hundredth of a pixel.
class KeptRun {
public:
    // Keeps `run` (not null). Implicit, as a kept run stands for the run it keeps.
    KeptRun(SharedRun run); // NOLINT(google-explicit-constructor)

    const ParameterSet& parameters() const { return parameters_; }
    // The run itself where it is held as it is, else null.
    const PlotRun* exact() const { return exact_.get(); }
    // Whether it has samples of both species, and a phase plane (phase_plot.h).
    bool hasSamples() const { return hasSamples_; }
    bool hasPhasePlane() const { return hasPhasePlane_; }
    // Whether the prey's or the predators' series starts at a count other than 0.
    bool startsWithPrey() const { return preyStart_ != 0; }
    bool startsWithPredators() const { return predatorStart_ != 0; }
    // plotScaleMaximum of its series.
    double scaleMaximum() const { return scaleMaximum_; }
    // The smallest and largest counts of each species over its samples.
    struct Extent {
        double lowN, highN, lowP, highP;
    };
    const Extent& extent() const { return extent_; }
    // The memory its series take, in bytes.
    std::size_t bytes() const;
    // How many samples it holds.
    std::size_t samples() const;

    // One series over the plot area as runCurvePoints gives it (kept_runs.h).
    std::vector<QPoint> curvePoints(const PlotGeometry& geometry, bool predators, qint32 years,
                                    double M) const;
    // Its orbit's pixels on the phase plane's scale, in the order of time, each once where the
    // orbit stays in it.
    PointList orbitPixels(const PlotGeometry& geometry, const PhaseScale& scale) const;

private:
    struct Compact {
        std::size_t samples = 0;
        double step = 0; // sample k is at time k·step
        CompactSeries preys, predators;
    };

    ParameterSet parameters_;
    SharedRun exact_;
    std::shared_ptr<const Compact> compact_;
    bool hasSamples_ = false;
    bool hasPhasePlane_ = false;
    double preyStart_ = 0;
    double predatorStart_ = 0;
    double scaleMaximum_ = 0;
    Extent extent_{};
};
