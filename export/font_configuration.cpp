// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_configuration.h"

#include <dlfcn.h>

namespace {

using Init = int (*)();

// fontconfig's FcInit, loaded here, bound at once (its thread then waits on no lookup of the
// loader's, which the picture module's loading holds); the library stays loaded, and Qt's GUI
// finds it read.
Init fontconfigInit() {
    void* const fontconfig = ::dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    return fontconfig != nullptr ? reinterpret_cast<Init>(::dlsym(fontconfig, "FcInit")) : nullptr;
}

} // namespace

FontConfigurationReading::FontConfigurationReading() {
    if (const Init init = fontconfigInit())
        thread_ = std::jthread(init);
}
