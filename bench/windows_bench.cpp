// SPDX-License-Identifier: GPL-3.0-or-later
// The Graph click, a Start with 500 sprites, the ticks of a run and the help window with long
// texts, on the real windows (offscreen).

#include "fvl_graph.h"
#include "fvl_help.h"
#include "fvl_main.h"
#include "inspector.h"
#include "recording_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

struct Windows {
    RecordingDialogs dialogs;
    TfFvl main{dialogs};
    TfFvlG graph;
    TfFvlH help{HelpFiles({})};
    Windows() {
        main.attachWindows(&graph, &help);
        main.show();
    }
};

void BM_GraphClick(benchmark::State& state) {
    Windows w;
    w.main.edEndTime->setText(QString::number(state.range(0)));
    TfFvlInspector inspect{w.main};
    for (auto _ : state) {
        w.main.btGraph->click();
        inspect.waitForRuns();
        QCoreApplication::processEvents();
    }
    state.SetLabel(QString("%1 years").arg(state.range(0)).toStdString());
}
BENCHMARK(BM_GraphClick)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond);

// How long a Graph click of a new run holds the window's thread: the click alone, the run
// it waits for then let in outside the timing. Compare BM_GraphClick, the click with its run.
void BM_GraphClickHoldsTheWindow(benchmark::State& state) {
    Windows w;
    w.main.edEndTime->setText(QString::number(state.range(0)));
    TfFvlInspector inspect{w.main};
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.main.edPrey->setText(QString::number(30 + (++round % 2)));
        state.ResumeTiming();
        w.main.btGraph->click();
        state.PauseTiming();
        inspect.waitForRuns();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(QString("%1 years").arg(state.range(0)).toStdString());
}
BENCHMARK(BM_GraphClickHoldsTheWindow)
    ->Arg(2000)
    ->Iterations(10) // each waits a fifth of a second for its run, outside the timing
    ->Unit(benchmark::kMillisecond);

// 400 hare and 100 lynx: the budget of 500 sprites is used up.
void fullBudget(Windows& w) {
    w.main.edPrey->setText("400");
    w.main.edPredator->setText("100");
}

void BM_StartWith500Sprites(benchmark::State& state) {
    Windows w;
    fullBudget(w);
    for (auto _ : state) {
        w.main.mFileNew->trigger();
        w.main.btStart->click();
    }
    TfFvlInspector inspect{w.main};
    state.counters["sprites"] = inspect.PreyImageCount() + inspect.PredatorImageCount();
}
BENCHMARK(BM_StartWith500Sprites)->Unit(benchmark::kMillisecond);

void BM_TicksOfAFullRun(benchmark::State& state) {
    Windows w;
    fullBudget(w);
    long ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.main.mFileNew->trigger();
        w.main.btStart->click();
        state.ResumeTiming();
        while (w.main.tiLV.isActive()) {
            w.main.tiBacteriaTimer(&w.main.tiLV);
            QCoreApplication::processEvents();
            ++ticks;
        }
    }
    state.counters["per tick"] = benchmark::Counter(
        static_cast<double>(ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TicksOfAFullRun)->Unit(benchmark::kMillisecond);

// The help window showing a text that is one line of the given number of KiB, or that many
// KiB of lines of 70 characters.
void showHelpText(benchmark::State& state, bool oneLine) {
    QTemporaryDir folder;
    const qsizetype size = state.range(0) * 1024;
    QByteArray text = oneLine ? QByteArray(size, 'x') : QByteArray();
    while (text.size() < size)
        text += QByteArray(70, 'y') + '\n';
    {
        QFile file(folder.filePath("help1.txt"));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            state.SkipWithError("cannot write the help file");
    }
    TfFvlH help{HelpFiles({folder.path()})};
    for (auto _ : state) {
        help.showHelpFile("help1.txt");
        help.repaint();
        QCoreApplication::processEvents();
    }
}

void BM_HelpWithOneLongLine(benchmark::State& state) {
    showHelpText(state, true);
}
BENCHMARK(BM_HelpWithOneLongLine)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_HelpOfShortLines(benchmark::State& state) {
    showHelpText(state, false);
}
BENCHMARK(BM_HelpOfShortLines)->Arg(1000)->Unit(benchmark::kMillisecond);

template <typename F> double seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A 2000-year Graph click with inputs unlike the last run's (the first click), the same
// click again, and a Graph click after a Start with the same inputs: medians of rounds in
// turns, each round with an initial prey population of its own.
void graphReuse() {
    Windows w;
    w.main.edEndTime->setText("2000");
    std::vector<double> first, repeated, afterStart;
    TfFvlInspector inspect{w.main};
    const auto graph = [&] {
        w.main.btGraph->click();
        inspect.waitForRuns();
        QCoreApplication::processEvents();
    };
    for (int round = 0; round < 9; ++round) {
        w.main.edPrey->setText(QString::number(30 + 2 * round));
        first.push_back(seconds(graph));
        repeated.push_back(seconds(graph));
        w.main.mFileNew->trigger();
        w.main.edPrey->setText(QString::number(31 + 2 * round));
        w.main.btStart->click();
        inspect.waitForRuns();
        afterStart.push_back(seconds(graph));
    }
    const double once = median(first);
    std::printf("repeated / first Graph click, 2000 years: %.3f  (%.1f ms / %.1f ms; goal at most "
                "0.25)\n",
                median(repeated) / once, median(repeated) * 1e3, once * 1e3);
    std::printf("Graph after Start / first Graph click, 2000 years: %.3f  (%.1f ms / %.1f ms)\n",
                median(afterStart) / once, median(afterStart) * 1e3, once * 1e3);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // A run of some benchmarks only (--benchmark_filter) leaves the ratios out.
    const bool all = std::none_of(argv + 1, argv + argc, [](const char* argument) {
        return std::string_view(argument).starts_with("--benchmark_filter");
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (all)
        graphReuse();
}
