// SPDX-License-Identifier: GPL-3.0-or-later
// The design on screens of every size: the fit factor, where each window opens, and the
// windows as start-up makes them on the screen this test runs on.

#include "design_scale.h"
#include "designed_sizes.h"
#include "fit_to_screen.h"
#include "fvl_graph.h"
#include "fvl_help.h"
#include "fvl_main.h"
#include "recording_dialogs.h"
#include "ui_fvl_graph.h"
#include "ui_fvl_help.h"
#include "ui_fvl_main.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <iostream>

namespace {

// The designed client sizes of the main, graph and help windows.
const QSize kDesigned[] = {{1475, 775}, {1162, 752}, {993, 581}};

// A screen as the program sees it: its geometry and available area in logical pixels.
struct Screen {
    const char* name;
    QRect geometry;
    QRect available;
    double fit;
    QPoint main, graph, help; // where the frames of the three windows open
};

// Every window's frame takes 8 logical pixels across and 44 down (design::kAssumedFrame).
const Screen kScreens[] = {
    {"1024 x 600 netbook",
     {0, 0, 1024, 600},
     {0, 0, 1024, 600},
     1016.0 / 1180,
     {0, 3},
     {90, 14},
     {181, 105}},
    {"1024 x 600, a 40 pixel panel below",
     {0, 0, 1024, 600},
     {0, 0, 1024, 560},
     516.0 / 620,
     {0, 0},
     {87, 13},
     {175, 101}},
    {"1024 x 768 projector",
     {0, 0, 1024, 768},
     {0, 0, 1024, 768},
     1016.0 / 1180,
     {0, 3},
     {90, 14},
     {181, 105}},
    {"1024 x 768, a 32 pixel panel above",
     {0, 0, 1024, 768},
     {0, 32, 1024, 736},
     1016.0 / 1180,
     {0, 32},
     {90, 32},
     {181, 105}},
    {"1366 x 768 laptop", {0, 0, 1366, 768}, {0, 0, 1366, 768}, 1, {0, 4}, {105, 16}, {210, 122}},
    {"1920 x 1080", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1, {0, 4}, {105, 16}, {210, 122}},
    {"3840 x 2160 at scale factor 2",
     {0, 0, 1920, 1080},
     {0, 0, 1920, 1080},
     1,
     {0, 4},
     {105, 16},
     {210, 122}},
    {"1920 x 1080 at scale factor 2",
     {0, 0, 960, 540},
     {0, 0, 960, 540},
     0.8,
     {0, 0},
     {84, 13},
     {168, 97}},
    {"second screen right of a 1280 wide one",
     {1280, 0, 1024, 768},
     {1280, 0, 1024, 768},
     1016.0 / 1180,
     {1280, 3},
     {1370, 14},
     {1461, 105}},
    {"320 x 240, smaller than any classroom's",
     {0, 0, 320, 240},
     {0, 0, 320, 240},
     0.5,
     {0, 0},
     {0, 0},
     {0, 0}},
};

class Fit : public ::testing::TestWithParam<Screen> {
protected:
    ~Fit() override { design::setFit(1); }
};

TEST_P(Fit, ScaleAndPlaces) {
    const Screen& screen = GetParam();
    const double fit = design::fitFactor(screen.available.size(), kDesigned, design::kAssumedFrame);
    EXPECT_DOUBLE_EQ(fit, screen.fit);
    design::setFit(fit);
    EXPECT_DOUBLE_EQ(design::scale(), 0.8 * screen.fit);

    const QPoint designedAt[] = {{-3, 5}, {131, 20}, {263, 152}};
    const QPoint expected[] = {screen.main, screen.graph, screen.help};
    for (int w = 0; w < 3; ++w) {
        const QSize client(design::toLogical(kDesigned[w].width()),
                           design::toLogical(kDesigned[w].height()));
        const QRect frame =
            design::placedFrame(designedAt[w], client, screen.geometry, screen.available);
        EXPECT_EQ(frame.topLeft(), expected[w]) << "window " << w;
        EXPECT_EQ(frame.size(), client.grownBy(design::kAssumedFrame));
        if (fit > design::kSmallestFit) {
            EXPECT_TRUE(screen.available.contains(frame)) << "window " << w;
        }
    }
}

std::string rowName(const ::testing::TestParamInfo<Screen>& row) {
    std::string name;
    for (const char c : std::string(row.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Screens, Fit, ::testing::ValuesIn(kScreens), rowName);

TEST(KeptInside, MovesOnlyAsFarAsNeeded) {
    const QRect area(0, 30, 1000, 700);
    EXPECT_EQ(design::keptInside({10, 40, 100, 100}, area), QRect(10, 40, 100, 100));
    EXPECT_EQ(design::keptInside({-5, 0, 100, 100}, area), QRect(0, 30, 100, 100));
    EXPECT_EQ(design::keptInside({950, 680, 100, 100}, area), QRect(900, 630, 100, 100));
    // Larger than the area: the top left corner, with the title bar, stays inside.
    EXPECT_EQ(design::keptInside({50, 50, 1200, 800}, area), QRect(0, 30, 1200, 800));
}

// The three windows as start-up makes them on the screen the test runs on (CTest runs it on
// several offscreen screens).
TEST(ThisScreen, EveryWindowOpensWholeAtItsDesignedPlace) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect available = screen->availableGeometry();
    const double fit = fitDesignToScreen();
    std::cout << "screen " << screen->size().width() << " x " << screen->size().height()
              << " at device pixel ratio " << screen->devicePixelRatio() << ": fit " << fit
              << ", design scale " << design::scale() << '\n';
    RecordingDialogs dialogs;
    TfFvl main(dialogs);
    TfFvlG graph;
    TfFvlH help;

    const QWidget* windows[] = {&main, &graph, &help};
    const QPoint designedAt[] = {{-3, 5}, {131, 20}, {263, 152}};
    for (int w = 0; w < 3; ++w) {
        const QRect frame(windows[w]->pos(), windows[w]->size().grownBy(design::kAssumedFrame));
        SCOPED_TRACE(windows[w]->objectName().toStdString());
        EXPECT_TRUE(available.contains(frame));
        EXPECT_EQ(frame, design::placedFrame(designedAt[w], windows[w]->size(), screen->geometry(),
                                             available));
    }
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    EXPECT_TRUE(main.rect().contains(main.centralwidget->geometry()));
    // What the window shows lies inside it, with the second week's row under the field too.
    const auto expectControlsInside = [&main] {
        for (const QWidget* control : main.centralwidget->findChildren<QWidget*>())
            if (control->isVisibleTo(&main)) {
                EXPECT_TRUE(main.centralwidget->rect().contains(control->geometry()))
                    << control->objectName().toStdString() << " "
                    << control->accessibleName().toStdString();
            }
    };
    expectControlsInside();
    for (QAction* item : {main.mSettingsSaturating, main.mSettingsHarvesting})
        item->trigger();
    QCoreApplication::processEvents();
    expectControlsInside();
    for (QAction* item : {main.mSettingsSaturating, main.mSettingsHarvesting})
        item->trigger();
    QCoreApplication::processEvents();
    // Never smaller than needed: a design that was shrunk fills the width or the height.
    const QSize room = available.size().shrunkBy(design::kAssumedFrame);
    if (fit < 1) {
        EXPECT_TRUE(std::abs(main.width() - room.width()) <= 1 ||
                    std::abs(main.height() - room.height()) <= 2)
            << main.width() << " x " << main.height() << " in " << room.width() << " x "
            << room.height();
    } else {
        EXPECT_EQ(main.width(), 1180);
    }
    design::setFit(1);
}

// The sizes start-up fits to the screen, read from the layout files as the program was built,
// are those of windows built from the layouts.
TEST(DesignedSizes, AreTheSizesOfTheWindowsBuiltFromTheLayouts) {
    EXPECT_EQ(design::kDesignedTfFvl, (design::designedSize<Ui::TfFvl, QMainWindow>()));
    EXPECT_EQ(design::kDesignedTfFvlG, design::designedSize<Ui::TfFvlG>());
    EXPECT_EQ(design::kDesignedTfFvlH, design::designedSize<Ui::TfFvlH>());
    EXPECT_EQ(design::kDesignedTfFvl, kDesigned[0]);
}

} // namespace
