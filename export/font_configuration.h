// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// The system's font configuration, read on a thread of its own while the picture module is
// loaded. Qt's font database on Linux starts from fontconfig's, and reading that (its files and
// caches) is most of what a picture's first text costs: read ahead, it waits for nothing. Where
// fontconfig cannot be loaded, Qt reads it as before.
class FontConfigurationReading {
public:
    FontConfigurationReading();
    FontConfigurationReading(const FontConfigurationReading&) = delete;
    FontConfigurationReading& operator=(const FontConfigurationReading&) = delete;
    // Waits for the reading to end: before Qt's application starts, which sets the process's
    // locale (fontconfig reads the numbers of its files in it) and may read the fonts too.
    ~FontConfigurationReading() = default;

private:
    std::jthread thread_;
};
