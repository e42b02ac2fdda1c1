// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// The system's font configuration, read on a thread of its own while the picture module is
// loaded and Qt's GUI starts. Qt's font database on Linux starts from fontconfig's, and reading
// that (its files and caches) is most of what a picture's first text costs: read ahead, it
// waits for nothing. Where fontconfig cannot be loaded, Qt reads it as before.
class FontConfigurationReading {
public:
    FontConfigurationReading();
    FontConfigurationReading(const FontConfigurationReading&) = delete;
    FontConfigurationReading& operator=(const FontConfigurationReading&) = delete;
    // Waits for the reading to end: before anything draws a text, which would read it too.
    ~FontConfigurationReading() = default;

private:
    std::jthread thread_;
};
