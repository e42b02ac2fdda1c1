// SPDX-License-Identifier: GPL-3.0-or-later
// What the user waits for in the graph window, on the real windows (offscreen): a Graph
// click with a kept run, new and repeated; the switch to the phase plane with and without
// kept runs; resizing with one kept run; a redraw with three kept runs and the peak memory it
// takes (bench_memory). Each iteration ends when the events it caused are handled, the picture
// shown.

#include "fvl_graph.h"
#include "fvl_help.h"
#include "fvl_main.h"
#include "inspector.h"
#include "integrator.h"
#include "memory_use.h"
#include "recording_dialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

struct Windows {
    RecordingDialogs dialogs;
    TfFvl main{dialogs};
    TfFvlG graph;
    TfFvlH help{HelpFiles({})};
    explicit Windows(qint32 years) {
        main.attachWindows(&graph, &help);
        main.show();
        main.edEndTime->setText(QString::number(years));
    }
    void graphClick() {
        main.btGraph->click();
        TfFvlInspector{main}.waitForRuns();
        QCoreApplication::processEvents();
    }
    // Until the other view of the last run is drawn ahead.
    void settle() {
        while (graph.drawingOffThread()) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
    }
    // Keeps `count` runs of other initial prey, then graphs the sample set over them.
    void keep(int count) {
        for (int k = 0; k < count; ++k) {
            main.edPrey->setText(QString::number(40 + 5 * k));
            graphClick();
            graph.acKeep->trigger();
        }
        main.edPrey->setText(QStringLiteral("35"));
        graphClick();
    }
};

// A Graph click with one kept run: a new run each time (range 1 = 0) in a window at rest, as
// a person clicks, the other view of the last run drawn ahead meanwhile; the same again (1);
// a new run at once after the last (2), while its other view may still be drawn ahead.
void BM_GraphClickWithKeptRun(benchmark::State& state) {
    Windows w(static_cast<qint32>(state.range(0)));
    w.keep(1);
    const bool repeated = state.range(1) == 1;
    const bool atRest = state.range(1) == 0;
    int round = 0;
    for (auto _ : state) {
        if (atRest) {
            state.PauseTiming();
            w.settle();
            state.ResumeTiming();
        }
        if (!repeated)
            w.main.edPrey->setText(QString::number(30 + (++round % 2)));
        w.graphClick();
    }
    state.SetLabel(std::to_string(state.range(0)) + " years, " +
                   (repeated ? "repeated"
                    : atRest ? "new"
                             : "new, at once after the last"));
}
BENCHMARK(BM_GraphClickWithKeptRun)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Args({2000, 2})
    ->Unit(benchmark::kMillisecond);

// The run's own computation, the floor of a new Graph click: into series of its own, as each
// new run of the program is.
void BM_RunOfTheGraphClick(benchmark::State& state) {
    const auto years = static_cast<qint32>(state.range(0));
    for (auto _ : state) {
        TSimulationValues times, preys, predators;
        RunModel(false, 35, 5, 0, 0.55, 0.026, 0.84, 0.028, 0, years * 240, years, times, preys,
                 predators);
        benchmark::DoNotOptimize(preys.data());
    }
}
BENCHMARK(BM_RunOfTheGraphClick)->Arg(2000)->Unit(benchmark::kMillisecond);

// From the time plot to the phase plane and back, each switch one iteration, with `range 1`
// kept runs: after the first, each view's picture is there to be taken.
void BM_SwitchView(benchmark::State& state) {
    Windows w(static_cast<qint32>(state.range(0)));
    w.keep(static_cast<int>(state.range(1)));
    bool phase = false;
    for (auto _ : state) {
        phase = !phase;
        (phase ? w.graph.rbPhasePlane : w.graph.rbTimePlot)->click();
        QCoreApplication::processEvents();
    }
    state.SetLabel(std::to_string(state.range(0)) + " years, " + std::to_string(state.range(1)) +
                   " kept");
}
BENCHMARK(BM_SwitchView)->Args({2000, 0})->Args({2000, 1})->Unit(benchmark::kMillisecond);

// The first switch to the phase plane after a Graph of a new run, with `range 1` kept runs, at
// once or `range 2` milliseconds after the run is shown.
void BM_FirstSwitchToPhasePlane(benchmark::State& state) {
    Windows w(static_cast<qint32>(state.range(0)));
    w.keep(static_cast<int>(state.range(1)));
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.graph.rbTimePlot->click();
        w.main.edPrey->setText(QString::number(30 + (++round % 2)));
        w.graphClick();
        // The hand going from Graph to the phase plane's button, the window answering meanwhile.
        QElapsedTimer hand;
        hand.start();
        while (hand.elapsed() < state.range(2))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.ResumeTiming();
        w.graph.rbPhasePlane->click();
        QCoreApplication::processEvents();
    }
    state.SetLabel(std::to_string(state.range(0)) + " years, " + std::to_string(state.range(1)) +
                   " kept, switched " + std::to_string(state.range(2)) + " ms after the run");
}
// Each round computes a new run untimed: a fixed number of rounds.
BENCHMARK(BM_FirstSwitchToPhasePlane)
    ->Args({2000, 0, 0})
    ->Args({2000, 1, 0})
    ->Args({2000, 0, 300})
    ->Args({2000, 1, 300})
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);

// One step of resizing the graph window, the picture drawn at its new scale; with `range 2`,
// to the sharp picture, which a run of centuries renders off the window's thread (the window
// stretches the last picture meanwhile).
void BM_ResizeWithKeptRuns(benchmark::State& state) {
    Windows w(static_cast<qint32>(state.range(0)));
    w.keep(static_cast<int>(state.range(1)));
    const bool sharp = state.range(2) != 0;
    const QSize designed = w.graph.size();
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 8;
        w.graph.resize(designed + QSize(40 * step, 20 * step));
        QCoreApplication::processEvents();
        while (sharp && w.graph.pictureStretched())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.SetLabel(std::to_string(state.range(0)) + " years, " + std::to_string(state.range(1)) +
                   " kept" + (sharp ? ", to the sharp picture" : ""));
}
BENCHMARK(BM_ResizeWithKeptRuns)
    ->Args({200, 1, 0})
    ->Args({2000, 1, 0})
    ->Args({2000, 3, 0})
    ->Args({2000, 1, 1})
    ->Args({2000, 3, 1})
    ->Unit(benchmark::kMillisecond);

// A Graph click with the inputs unchanged, no kept run.
void BM_RepeatedGraphClick(benchmark::State& state) {
    Windows w(static_cast<qint32>(state.range(0)));
    w.graphClick();
    for (auto _ : state)
        w.graphClick();
}
BENCHMARK(BM_RepeatedGraphClick)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    shareMemoryAmongThreads(); // as the program does
    // Offscreen unless a platform is named: QT_QPA_PLATFORM=xcb times real windows.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
