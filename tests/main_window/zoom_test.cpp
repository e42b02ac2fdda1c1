// SPDX-License-Identifier: GPL-3.0-or-later
// View > Zoom in, Zoom out and Actual size: the three windows scaled as a whole, and back.

#include "design_scale.h"
#include "windows_fixture.h"
#include "zoom.h"

#include <QMenuBar>

namespace {

using Zoom = WindowsTest;

TEST(ZoomSteps, GoUpToTheLargestAndDownToTheActualSize) {
    EXPECT_EQ(zoomedIn(1, 4), 1.25);
    EXPECT_EQ(zoomedIn(1.5, 1.62), 1.62); // the last step fills the screen
    EXPECT_EQ(zoomedIn(1.62, 1.62), 1.62);
    EXPECT_EQ(zoomedOut(1.62), 1.5);
    EXPECT_EQ(zoomedOut(1.25), 1);
    EXPECT_EQ(zoomedOut(1), 1);
}

TEST_F(Zoom, ScalesEveryWindowAsAWholeAndActualSizeGivesItBack) {
    if (largestZoom() < 1.5)
        GTEST_SKIP() << "the screen has no room for a zoom of 1.5 (ctest runs it on 1920x1080)";
    main->btGraph->click();
    ZoomCommands& zoom = *main->zoom();
    const QSize mainSize = main->size();
    // All of these are taken before the zoom changes: they are the base for the factor 1.5 and,
    // later, for the exact return.
    const QSize graphSize = graph->size();
    const QSize helpSize = help->size();
    const QRect start = main->btStart->geometry();
    const int font = graph->stTitle->font().pixelSize();
    const QImage bitmap = graph->plotBitmap();
    const double scale = graph->plotScale();

    zoom.setZoom(1.5);
    EXPECT_EQ(zoom.zoom(), 1.5);
    // Sizes are whole pixels, so 1.5 times an odd width, such as 201 to 301.5, has to be rounded;
    // one pixel either way is allowed.
    const auto near = [](QSize a, QSize b) {
        return std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
    };
    EXPECT_NEAR(main->width(), mainSize.width() * 1.5, 1);
    EXPECT_TRUE(near(graph->size(), graphSize * 1.5)) << graph->size().width();
    EXPECT_TRUE(near(help->size(), helpSize * 1.5));
    EXPECT_NEAR(main->btStart->x(), start.x() * 1.5, 1);
    EXPECT_NEAR(graph->stTitle->font().pixelSize(), font * 1.5, 1);
    EXPECT_DOUBLE_EQ(graph->plotScale(), scale * 1.5);
    // At a scale of 1 before the zoom, the picture shown would be 1710 by 900.
    EXPECT_TRUE(near(graph->imGraph->pixmap().size(), (QSizeF(1140, 600) * scale * 1.5).toSize()));
    // The plot's bitmap is the designed one: only the picture shown is larger.
    EXPECT_EQ(graph->plotBitmap(), bitmap);

    // The way back is compared without tolerance: rounding left over from the zoomed sizes would
    // fail here.
    main->zoom()->mViewActualSize->trigger();
    EXPECT_EQ(zoom.zoom(), 1);
    EXPECT_EQ(main->size(), mainSize);
    EXPECT_EQ(graph->size(), graphSize);
    EXPECT_EQ(help->size(), helpSize);
    EXPECT_EQ(main->btStart->geometry(), start);
    EXPECT_EQ(graph->stTitle->font().pixelSize(), font);
    EXPECT_EQ(graph->plotScale(), scale);
}

} // namespace
