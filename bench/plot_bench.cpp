// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the plot of a run and writing it as a PNG file, in process.

#include "canvas.h"
#include "curve_columns.h"
#include "integrator.h"
#include "kept_runs.h"
#include "phase_plot.h"
#include "plot.h"
#include "png_file.h"
#include "wide_stroke.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// A deterministic run of the sample rates, computed whole in the constructor at 240 samples a
// year: 4800 steps for 20 years, 480000 for 2000.
struct Run {
    TSimulationValues times, preys, predators;
    qint32 years;
    explicit Run(qint32 y) : years(y) {
        RunModel(false, 35, 5, 0, 0.55, 0.026, 0.84, 0.028, 0, years * 240, years, times, preys,
                 predators);
    }
};

// Both runs are computed at the first call, whichever is asked for, and then shared by the
// benchmarks. The callers fetch their run before the timed loop, so this cost stays out of the
// figures. Any number of years but 20 gives the 2000-year run.
const Run& run(qint32 years) {
    static const Run twenty(20), twoThousand(2000);
    return years == 20 ? twenty : twoThousand;
}

// Starts from a fresh canvas at each call, so no recorded operations carry over from one iteration
// to the next; render() then turns them into an image at the given scale.
QImage draw(const Run& r, double scale) {
    const PlotGeometry g = plotGeometryFor(1140, 600);
    Canvas canvas(g.GraphWidth, g.GraphHeight);
    graphDraw(canvas, g, "hare", "lynx", r.years * 240, r.years, r.times, r.preys, r.predators);
    return canvas.render(scale);
}

// The drawing at scale 1 (the export's and the tests' bitmap) and at 0.8 (the graph window on
// a 96 ppi screen).
void BM_DrawPlot(benchmark::State& state) {
    const Run& r = run(static_cast<qint32>(state.range(0)));
    // Benchmark arguments are whole numbers, so the scale comes in tenths: 8 gives 0.8.
    const double scale = static_cast<double>(state.range(1)) / 10;
    for (auto _ : state)
        benchmark::DoNotOptimize(draw(r, scale).constBits());
    state.SetLabel(std::to_string(r.years) + " years at scale " + std::to_string(scale));
}
BENCHMARK(BM_DrawPlot)
    ->Args({20, 10})
    ->Args({2000, 10})
    ->Args({2000, 8})
    ->Unit(benchmark::kMillisecond);

// The pixel columns of one 2000-year series, and the whole drawing before it is rendered.
void BM_CurveColumns(benchmark::State& state) {
    const Run& r = run(2000);
    const CurveMapping mapping = curveMappingOf(plotGeometryFor(1140, 600), 2000, 90);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            curveColumns(mapping, r.times.data(), r.preys.data(), r.times.size()).data());
}
BENCHMARK(BM_CurveColumns)->Unit(benchmark::kMillisecond);

// The same steps as draw() without render(): set against BM_DrawPlot for 2000 years, the
// difference is the rendering.
void BM_DrawOperations(benchmark::State& state) {
    const Run& r = run(2000);
    const PlotGeometry g = plotGeometryFor(1140, 600);
    for (auto _ : state) {
        Canvas canvas(g.GraphWidth, g.GraphHeight);
        graphDraw(canvas, g, "hare", "lynx", r.years * 240, r.years, r.times, r.preys, r.predators);
        benchmark::DoNotOptimize(canvas.operations().data());
    }
}
BENCHMARK(BM_DrawOperations)->Unit(benchmark::kMillisecond);

// The wide pen along the orbit of a 2000-year run at scale 0.8, in turn (`range 0` = 0) or
// side by side (1).
void BM_WideOrbit(benchmark::State& state) {
    const Run& r = run(2000);
    const PlotGeometry g = plotGeometryFor(1140, 600);
    PlotRun plotRun{{}, 2000 * 240, r.times, r.preys, r.predators};
    const PointList orbit = orbitPixels(g, phaseScale(plotRun, {}), plotRun);
    // The stroke holds only a pointer to the orbit, so the orbit must outlive the loop.
    const WideStroke stroke{&orbit, 2, QColor(128, 0, 128)};
    // 1140 x 600 at scale 0.8 is 912 x 480; the size must change along with the scale passed to
    // wideStrokes.
    QImage image(912, 480, QImage::Format_RGB32);
    for (auto _ : state) {
        // Each iteration draws on a white image again, so the time of the fill is part of the
        // figure.
        image.fill(Qt::white);
        wideStrokes(image, std::span(&stroke, 1), 0.8, state.range(0) != 0);
    }
    state.SetLabel(std::to_string(orbit.size()) + " points in " + std::to_string(orbit.bytes()) +
                   " bytes");
}
BENCHMARK(BM_WideOrbit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The phase plane of a 2000-year run over `range 0` kept runs of 2000 years, at scale 0.8.
void BM_DrawPhasePlane(benchmark::State& state) {
    // The parameters are stored beside the series and must agree with the arguments given to
    // RunModel.
    const auto plotRun = [](double prey) {
        PlotRun r{{}, 2000 * 240, {}, {}, {}};
        r.parameters.Years = 2000;
        r.parameters.Prey0 = prey;
        r.parameters.Predator0 = 5;
        RunModel(false, prey, 5, 0, 0.55, 0.026, 0.84, 0.028, 0, r.Steps, 2000, r.Times, r.Preys,
                 r.Predators);
        return std::make_shared<const PlotRun>(std::move(r));
    };
    const SharedRun current = plotRun(35);
    std::vector<KeptRun> kept;
    // Initial prey of 40, 45 and 50 for three kept runs, so that their orbits differ from the
    // current one, which starts at 35.
    for (int k = 0; k < state.range(0); ++k)
        kept.emplace_back(plotRun(40 + 5 * k));
    const PlotGeometry g = plotGeometryFor(1140, 600);
    for (auto _ : state) {
        Canvas canvas(g.GraphWidth, g.GraphHeight);
        phasePlaneDraw(canvas, g, *current, kept);
        benchmark::DoNotOptimize(canvas.render(0.8).constBits());
    }
    state.SetLabel(std::to_string(state.range(0)) + " kept");
}
BENCHMARK(BM_DrawPhasePlane)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_SavePng(benchmark::State& state) {
    // Drawn once before the loop: only the encoding is timed.
    const QImage image = draw(run(static_cast<qint32>(state.range(0))), 1);
    qsizetype bytes = 0;
    // An encoding without a result counts as 0 bytes, which then shows in the counter.
    for (auto _ : state)
        bytes = pngBytes(image).value_or(QByteArray()).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SavePng)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must come before the QGuiApplication, which picks its platform when constructed. It replaces
    // a platform named in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
