// What the plot adds to an export: fauvelin-export with --png against the same export
// without it, as whole processes. Both print the captions and write no CSV, so the difference
// is the drawing and the PNG file.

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
    for (const Case c : {Case{"20", 41, 1.5}, Case{"2000", 11, 1.10}}) {
        const std::vector<std::string> without = {FAUVELIN_EXPORT, "--sample", "--years", c.years,
                                                  "--captions"};
        std::vector<std::string> with = without;
        with.insert(with.end(), {"--png", png});
        const child::Pair p = child::paired(without, with, c.pairs);
        std::printf("export --png / export, %4s years: %.3f  (%.1f ms / %.1f ms; goal at most "
                    "%.2f)\n",
                    c.years, p.ratio, p.b.seconds * 1e3, p.a.seconds * 1e3, c.goal);
    }
    std::remove(png.c_str());
}
