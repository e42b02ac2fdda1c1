// SPDX-License-Identifier: GPL-3.0-or-later
#include "kept_run.h"

#include "curve_columns.h"
#include "kept_runs.h"
#include "phase_plot.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The time of every sample is k·step, to the bit, as the Euler run writes it.
bool evenlyTimed(const PlotRun& run, double step) {
    bool even = true;
    // Exact equality is meant: the compact form drops Times and computes k·step again, so a single
    // differing sample rules it out.
    for (std::size_t k = 0; k < run.Times.size(); ++k)
        even &= run.Times[k] == static_cast<double>(k) * step;
    return even;
}

} // namespace

// Takes all summary figures from the full samples first, then keeps either the run itself or its
// compact form. Just one of exact_ and compact_ is set at the end, and the other methods choose
// their path by exact_.
KeptRun::KeptRun(SharedRun run) : parameters_(run->parameters) {
    const PlotRun& r = *run;
    hasSamples_ = !r.Times.empty() && !r.Preys.empty() && !r.Predators.empty();
    hasPhasePlane_ = ::hasPhasePlane(r);
    // An empty series counts as starting at 0, so startsWithPrey is then false.
    preyStart_ = r.Preys.empty() ? 0 : r.Preys[0];
    predatorStart_ = r.Predators.empty() ? 0 : r.Predators[0];
    scaleMaximum_ = hasSamples_ ? plotScaleMaximum(r.Preys, r.Predators) : 0;
    const std::size_t samples = speciesSamples(r);
    // As the scales take their extremes: a value that is not a number is passed over.
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // The inverted limits let the first number replace both ends. Without any samples they stay
    // inverted, low above high. The argument order below matters: std::min(low, NaN) returns low.
    extent_ = {kInfinity, -kInfinity, kInfinity, -kInfinity};
    for (std::size_t i = 0; i < samples; ++i) {
        extent_.lowN = std::min(extent_.lowN, r.Preys[i]);
        extent_.highN = std::max(extent_.highN, r.Preys[i]);
        extent_.lowP = std::min(extent_.lowP, r.Predators[i]);
        extent_.highP = std::max(extent_.highP, r.Predators[i]);
    }
    // For example, 100 years in 20000 steps give 0.005.
    const double step = r.Steps > 0 ? static_cast<double>(r.parameters.Years) / r.Steps : 0;
    // The length checks must come before CompactSeries::holds, which is given `samples` values to
    // read. A run with fewer samples than Steps + 1 is kept as it is, whatever its length.
    const bool compact =
        samples > kKeptExactSamples && samples == static_cast<std::size_t>(r.Steps) + 1 &&
        r.Times.size() == samples && r.Preys.size() == samples && r.Predators.size() == samples &&
        evenlyTimed(r, step) && CompactSeries::holds(r.Preys.data(), samples) &&
        CompactSeries::holds(r.Predators.data(), samples);
    if (!compact) {
        // Shares the run without copying its samples.
        exact_ = std::move(run);
        return;
    }
    // The full samples are not retained here. Copies of this KeptRun share the one Compact, which
    // is const.
    compact_ = std::make_shared<const Compact>(Compact{samples, step,
                                                       CompactSeries(r.Preys.data(), samples),
                                                       CompactSeries(r.Predators.data(), samples)});
}

std::size_t KeptRun::samples() const {
    return exact_ ? speciesSamples(*exact_) : compact_ != nullptr ? compact_->samples : 0;
}

std::size_t KeptRun::bytes() const {
    // Counts capacity, the memory reserved, not just the part in use, and counts a shared run in
    // full.
    if (exact_)
        return (exact_->Times.capacity() + exact_->Preys.capacity() +
                exact_->Predators.capacity()) *
               sizeof(double);
    return compact_->preys.bytes() + compact_->predators.bytes();
}

std::vector<QPoint> KeptRun::curvePoints(const PlotGeometry& g, bool predators, qint32 years,
                                         double M) const {
    if (exact_)
        return runCurvePoints(g, *exact_, predators ? exact_->Predators : exact_->Preys, years, M);
    const Compact& c = *compact_;
    const auto time = [&](std::size_t k) { return static_cast<double>(k) * c.step; };
    // Time rises with k, so the count can stop at the first later sample. One exactly at `years`
    // is included: step 0.5 and 10 years give 21 samples.
    std::size_t samples = 0;
    while (samples < c.samples && time(samples) <= years)
        ++samples;
    const CurveMapping place = curveMappingOf(g, years, M);
    // The reader only goes forward, so both branches below must call next() once for each sample,
    // in order.
    CompactSeries::Reader values(predators ? c.predators : c.preys);
    std::vector<CurveColumn> columns;
    // Without positive years and a finite M the mapping cannot be relied on to be monotonic, so
    // each sample is placed by itself.
    if (years <= 0 || !std::isfinite(M)) {
        for (std::size_t i = 0; i < samples; ++i)
            addToColumns(columns, place.x(time(i)), place.y(values.next()));
    } else {
        // x rises with time and y falls with the value: a column is a range of samples, found
        // as curveColumns finds it, its lowest and highest points those of its extreme values.
        for (std::size_t first = 0; first < samples;) {
            const int x = place.x(time(first));
            const std::size_t last =
                columnEnd([&](std::size_t i) { return place.x(time(i)); }, first, samples);
            // `last` is inclusive: for samples 40 to 43 one value is read here and three in the
            // loop, leaving the reader at 44 for the next column.
            const double entry = values.next();
            double smallest = entry, largest = entry, exit = entry;
            for (std::size_t i = first + 1; i <= last; ++i) {
                exit = values.next();
                smallest = std::min(smallest, exit);
                largest = std::max(largest, exit);
            }
            // Only four values a column are mapped to y, however many samples it has. The smallest
            // count gives the larger y, hence the min and max below.
            const int a = place.y(smallest);
            const int b = place.y(largest);
            columns.push_back({x, place.y(entry), std::min(a, b), std::max(a, b), place.y(exit)});
            first = last + 1;
        }
    }
    return columnPoints(columns);
}

PointList KeptRun::orbitPixels(const PlotGeometry& g, const PhaseScale& scale) const {
    if (exact_)
        return ::orbitPixels(g, scale, *exact_);
    const Compact& c = *compact_;
    // Each part's readers where the part starts, found by reading on to there.
    using Reader = CompactSeries::Reader;
    std::vector<std::pair<Reader, Reader>> starts;
    Reader preys(c.preys);
    Reader predators(c.predators);
    std::size_t read = 0;
    for (std::size_t k = 0; k < orbitParts(c.samples); ++k) {
        // `read` carries over between parts, so this is one pass: parts starting at 0, 1000 and
        // 2000 cost 2000 reads in all. It needs starts that do not decrease.
        for (const std::size_t from = orbitPartStart(c.samples, k); read < from; ++read) {
            preys.next();
            predators.next();
        }
        // Stores copies of both readers at this position, while the originals read on.
        starts.emplace_back(preys, predators);
    }
    return orbitInParts(c.samples,
                        [&](std::size_t k, std::size_t from, std::size_t to, PointList& pixels) {
                            // Copied again, so a part leaves the stored readers unchanged and does
                            // not depend on another part's progress.
                            Reader N = starts[k].first;
                            Reader P = starts[k].second;
                            for (std::size_t i = from; i < to; ++i) {
                                const double n = N.next();
                                // Both readers advance for every sample, even when its pixel is
                                // dropped, or the two species would fall out of step.
                                const QPoint p = phasePoint(g, scale, n, P.next());
                                // Compares with the previous pixel only: A, A, B, A becomes A, B,
                                // A, so an orbit that returns to a pixel lists it again.
                                if (pixels.empty() || pixels.back() != p)
                                    pixels.push_back(p);
                            }
                        });
}
