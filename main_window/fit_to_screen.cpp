// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit_to_screen.h"

#include "design_scale.h"
#include "designed_sizes.h"

#include <QGuiApplication>
#include <QScreen>

double fitDesignToScreen() {
    // A window opens on the primary screen unless it is placed elsewhere.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return design::fit();
    // Read from the layout files as the program was built, not from windows built to read them.
    const QSize designed[] = {design::kDesignedTfFvl, design::kDesignedTfFvlG,
                              design::kDesignedTfFvlH};
    design::setFit(
        design::fitFactor(screen->availableGeometry().size(), designed, design::kAssumedFrame));
    return design::fit();
}
