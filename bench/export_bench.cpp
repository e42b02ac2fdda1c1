// SPDX-License-Identifier: GPL-3.0-or-later
// What the plot adds to an export: fauvelin-export with --png against the same export
// without it, as whole processes. Both print the captions and write no CSV, so the difference
// is the drawing and the PNG file. Then a CSV export against a plain C program that prints the
// same rows, and the peak memory of a full CSV against one of every 240th sample. Beside the
// ratios, their floors: what Qt alone costs the same processes before they do any work.

#include "child_process.h"

#include <cstdio>
#include <string>

int main() {
    const std::string png = "/tmp/fauvelin-export-bench-" + std::to_string(getpid()) + ".png";
    struct Case {
        const char* years;
        int pairs;
        double goal;
    };
    // At 20 years the picture's goal is against its floor below; the export without it starts
    // no GUI at all.
    for (const Case c : {Case{"20", 41, 0}, Case{"2000", 11, 1.12}}) {
        const std::vector<std::string> without = {FAUVELIN_EXPORT, "--sample", "--years", c.years,
                                                  "--captions"};
        std::vector<std::string> with = without;
        with.insert(with.end(), {"--png", png});
        const child::Pair p = child::paired(without, with, c.pairs);
        std::printf("export --png / export, %4s years: %.3f  (%.1f ms / %.1f ms", c.years, p.ratio,
                    p.b.seconds * 1e3, p.a.seconds * 1e3);
        if (c.goal > 0)
            std::printf("; goal at most %.2f", c.goal);
        std::printf(")\n");
    }
    // The picture against the least a process that draws it does: start a QGuiApplication and
    // draw one text into an image of the plot's size.
    const child::Pair picture = child::paired(
        {QT_FLOOR, "picture"},
        {FAUVELIN_EXPORT, "--sample", "--years", "20", "--captions", "--png", png}, 41);
    std::printf("export --png, 20 years / a QGuiApplication drawing one text into a 1140 x 600 "
                "image: %.3f  (%.1f ms / %.1f ms; goal at most 1.50)\n",
                picture.ratio, picture.b.seconds * 1e3, picture.a.seconds * 1e3);
    std::remove(png.c_str());
    const child::Pair text = child::paired(
        {FAUVELIN_EXPORT, "--sample", "--years", "20", "--captions"}, {QT_FLOOR, "text"}, 41);
    std::printf("  floor: a QGuiApplication measuring one text / export, 20 years: %.3f  (%.1f ms "
                "/ %.1f ms)\n",
                text.ratio, text.b.seconds * 1e3, text.a.seconds * 1e3);

    const child::Pair floor =
        child::paired({CSV_BASELINE, "20"}, {FAUVELIN_EXPORT, "--sample", "--csv", "-"}, 41);
    std::printf("CSV export / C program, 20 years: %.3f  (%.1f ms / %.1f ms; goal at most 1.3)\n",
                floor.ratio, floor.b.seconds * 1e3, floor.a.seconds * 1e3);
    for (const auto& [name, program] : {std::pair{"QtCore, QtGui and QtSvg", QT_FLOOR},
                                        std::pair{"QtCore alone", QT_CORE_FLOOR}}) {
        const child::Pair qt = child::paired({CSV_BASELINE, "20"}, {program}, 41);
        std::printf("  floor: %s, no work / C program, 20 years: %.3f  (%.1f ms / %.1f ms)\n", name,
                    qt.ratio, qt.b.seconds * 1e3, qt.a.seconds * 1e3);
    }
    const child::Pair memory = child::paired(
        {FAUVELIN_EXPORT, "--sample", "--years", "2000", "--every", "240", "--csv", "-"},
        {FAUVELIN_EXPORT, "--sample", "--years", "2000", "--csv", "-"}, 5);
    std::printf(
        "peak memory, full CSV / every 240th, 2000 years: %.3f  (%ld KiB / %ld KiB; goal at "
        "most 1.1)\n",
        static_cast<double>(memory.b.peakKiB) / static_cast<double>(memory.a.peakKiB),
        memory.b.peakKiB, memory.a.peakKiB);
}
