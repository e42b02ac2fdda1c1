// SPDX-License-Identifier: GPL-3.0-or-later
#include "fit_to_screen.h"

#include "design_scale.h"
#include "ui_fvl_graph.h"
#include "ui_fvl_help.h"
#include "ui_fvl_main.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

double fitDesignToScreen() {
    // A window opens on the primary screen unless it is placed elsewhere.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return design::fit();
    const QSize designed[] = {design::designedSize<Ui::TfFvl, QMainWindow>(),
                              design::designedSize<Ui::TfFvlG>(),
                              design::designedSize<Ui::TfFvlH>()};
    design::setFit(
        design::fitFactor(screen->availableGeometry().size(), designed, design::kAssumedFrame));
    return design::fit();
}
