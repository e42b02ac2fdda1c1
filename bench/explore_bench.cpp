// SPDX-License-Identifier: GPL-3.0-or-later
// A slider of the Explore panel: from its value change to the repainted plot of the graph
// window at its designed size (offscreen), in the time plot and the phase plane, for periods
// up to 250 years, the values coming back to back or at screen rate as in a drag. The goal: a
// median of at most 16 ms and a 95th percentile of at most 33 ms.

#include "explore_panel.h"
#include "fvl_graph.h"
#include "fvl_main.h"
#include "inspector.h"
#include "recording_dialogs.h"

#include <QApplication>
#include <QRadioButton>
#include <QSlider>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

void BM_SliderToRepaintedPlot(benchmark::State& state) {
    RecordingDialogs dialogs;
    TfFvl main{dialogs};
    TfFvlG graph;
    main.attachWindows(&graph, nullptr);
    main.edEndTime->setText(QString::number(state.range(0)));
    main.btGraph->click();
    TfFvlInspector{main}.waitForRuns();
    if (state.range(1) != 0)
        graph.rbPhasePlane->click();
    graph.setExploreShown(true);
    QApplication::processEvents();
    ExplorePanel& panel = *graph.explorePanel();
    const auto row = std::find_if(panel.rows().begin(), panel.rows().end(),
                                  [](const auto& r) { return r.number == ExploreNumber::c; });
    QSlider* slider = row->slider;
    bool drawn = false;
    const auto redraw = panel.onChange;
    panel.onChange = [&](const ParameterSet& p) {
        redraw(p);
        drawn = true;
    };
    std::vector<double> times;
    int position = slider->value();
    int step = 7;
    // A drag at screen rate leaves 1/60 s between two values; back to back leaves none.
    const bool paced = state.range(2) != 0;
    auto last = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (paced) {
            while (std::chrono::steady_clock::now() - last < std::chrono::microseconds(16667))
                QApplication::processEvents();
            last = std::chrono::steady_clock::now();
        }
        if (position + step > slider->maximum() * 3 / 4 || position + step < slider->maximum() / 4)
            step = -step;
        position += step;
        const auto start = std::chrono::steady_clock::now();
        drawn = false;
        slider->setValue(position);
        while (!drawn)
            QApplication::processEvents();
        graph.imGraph->repaint();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        times.push_back(took.count() * 1000);
    }
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        state.counters["median_ms"] = times[times.size() / 2];
        state.counters["p95_ms"] = times[std::min(times.size() - 1, times.size() * 95 / 100)];
    }
    state.SetLabel(std::to_string(state.range(0)) + " years, " +
                   (state.range(1) != 0 ? "phase plane" : "time plot") +
                   (paced ? ", at 60 Hz" : ", back to back"));
}
BENCHMARK(BM_SliderToRepaintedPlot)
    ->ArgsProduct({{20, 100, 250}, {0, 1}, {0, 1}})
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
