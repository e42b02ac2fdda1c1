// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory of a 2000-year Start against a 2000-year Graph click, each in a process of its
// own: the program's windows, the sample set over 2000 years, one click. Then the Graph click
// against three kept runs of 2000 years under the run, resized once.

#include "child_process.h"
#include "fvl_graph.h"
#include "fvl_help.h"
#include "fvl_main.h"
#include "inspector.h"
#include "memory_use.h"
#include "recording_dialogs.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

int click(int argc, char** argv, bool start, const char* years) {
    QApplication application(argc, argv);
    RecordingDialogs dialogs;
    TfFvl main(dialogs);
    TfFvlG graph;
    TfFvlH help(HelpFiles({}));
    main.attachWindows(&graph, &help);
    main.show();
    main.edEndTime->setText(QString::fromLatin1(years));
    (start ? main.btStart : main.btGraph)->click();
    TfFvlInspector{main}.waitForRuns();
    QCoreApplication::processEvents();
    if (start)
        main.tiBacteriaTimer(&main.tiLV);
    QCoreApplication::processEvents();
    return dialogs.shown.empty() ? 0 : 1;
}

// Four Graphs of 2000 years, the first three kept when `keep`.
int fourGraphs(int argc, char** argv, bool keep) {
    QApplication application(argc, argv);
    RecordingDialogs dialogs;
    TfFvl main(dialogs);
    TfFvlG graph;
    TfFvlH help(HelpFiles({}));
    main.attachWindows(&graph, &help);
    main.show();
    main.edEndTime->setText(QStringLiteral("2000"));
    for (const char* prey : {"40", "45", "50"}) {
        main.edPrey->setText(QString::fromLatin1(prey));
        main.btGraph->click();
        TfFvlInspector{main}.waitForRuns();
        if (keep)
            graph.acKeep->trigger();
    }
    main.edPrey->setText(QStringLiteral("35"));
    main.btGraph->click();
    TfFvlInspector{main}.waitForRuns();
    QCoreApplication::processEvents();
    graph.resize(graph.size() + QSize(80, 40));
    QCoreApplication::processEvents();
    return dialogs.shown.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    shareMemoryAmongThreads(); // as the program does
    if (argc == 2 && (std::strcmp(argv[1], "kept") == 0 || std::strcmp(argv[1], "four") == 0))
        return fourGraphs(argc, argv, std::strcmp(argv[1], "kept") == 0);
    if (argc == 3 && (std::strcmp(argv[1], "start") == 0 || std::strcmp(argv[1], "graph") == 0))
        return click(argc, argv, std::strcmp(argv[1], "start") == 0, argv[2]);
    const std::string self = "/proc/self/exe";
    char path[4096] = {};
    const ssize_t length = readlink(self.c_str(), path, sizeof path - 1);
    if (length <= 0)
        return 1;
    // At 20 years the series are small: what is left is the graph window's own.
    const child::Pair small = child::paired({path, "graph", "20"}, {path, "start", "20"}, 5);
    std::printf("peak memory of a Graph over a Start, 20 years: + %.1f MiB  (%ld KiB / %ld KiB)\n",
                static_cast<double>(small.a.peakKiB - small.b.peakKiB) / 1024, small.a.peakKiB,
                small.b.peakKiB);
    const child::Pair p = child::paired({path, "graph", "2000"}, {path, "start", "2000"}, 7);
    std::printf("peak memory of a Graph over a Start, 2000 years: + %.1f MiB  (%ld KiB / %ld KiB; "
                "goal at most + 1 MB)\n",
                static_cast<double>(p.a.peakKiB - p.b.peakKiB) / 1024, p.a.peakKiB, p.b.peakKiB);
    const child::Pair kept = child::paired({path, "graph", "2000"}, {path, "kept"}, 5);
    std::printf("peak memory of three kept runs under a Graph, 2000 years: + %.1f MiB over the "
                "Graph alone  (%ld KiB / %ld KiB; goal at most + 5 MB)\n",
                static_cast<double>(kept.b.peakKiB - kept.a.peakKiB) / 1024, kept.b.peakKiB,
                kept.a.peakKiB);
    // A Graph of new inputs holds the run shown until the new one is in: four Graphs without
    // keeping hold two runs at their peak. Over that, what the kept runs take.
    const child::Pair four = child::paired({path, "four"}, {path, "kept"}, 5);
    std::printf("peak memory of three kept runs under a Graph, 2000 years: + %.1f MiB over four "
                "Graphs without keeping  (%ld KiB / %ld KiB)\n",
                static_cast<double>(four.b.peakKiB - four.a.peakKiB) / 1024, four.b.peakKiB,
                four.a.peakKiB);
}
