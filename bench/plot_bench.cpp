// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the plot of a run and writing it as a PNG file, in process.

#include "canvas.h"
#include "integrator.h"
#include "plot.h"
#include "png_file.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

struct Run {
    TSimulationValues times, preys, predators;
    qint32 years;
    explicit Run(qint32 y) : years(y) {
        RunModel(false, 35, 5, 0, 0.55, 0.026, 0.84, 0.028, 0, years * 240, years, times, preys,
                 predators);
    }
};

const Run& run(qint32 years) {
    static const Run twenty(20), twoThousand(2000);
    return years == 20 ? twenty : twoThousand;
}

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

void BM_SavePng(benchmark::State& state) {
    const QImage image = draw(run(static_cast<qint32>(state.range(0))), 1);
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = pngBytes(image).value_or(QByteArray()).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SavePng)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
