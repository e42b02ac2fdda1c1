// SPDX-License-Identifier: GPL-3.0-or-later
// What a student sees on the field: readable readouts and captions in light and dark themes,
// and sprites that show only the animal.

#include "fvl_graph.h"
#include "fvl_help.h"
#include "fvl_main.h"
#include "inspector.h"
#include "recording_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The contrast ratio of two colours by the relative luminance of the WCAG.
double contrast(const QColor& a, const QColor& b) {
    // Relative luminance, from 0 for black to 1 for white. The channels are made linear before
    // they are weighted, since stored sRGB values do not grow in proportion to light.
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1 and differ widely: pure lime gives 0.7152, pure red 0.2126 and
        // pure blue 0.0722.
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // Taking the lighter colour as numerator makes the order of the arguments irrelevant. The 0.05
    // keeps the divisor above zero: white against black gives 1.05 / 0.05 = 21, and equal colours
    // give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkPalette() {
    QPalette dark;
    // The first entry spells out std::pair with a QColor so that the element type is deduced from
    // it; the bare braces after it then convert Qt::white to QColor.
    for (const auto& [role, color] : {std::pair{QPalette::Window, QColor(53, 53, 53)},
                                      {QPalette::WindowText, Qt::white},
                                      {QPalette::Base, QColor(35, 35, 35)},
                                      {QPalette::Text, Qt::white},
                                      {QPalette::Button, QColor(53, 53, 53)},
                                      {QPalette::ButtonText, Qt::white}})
        dark.setColor(role, color);
    return dark;
}

// The application's palette for the life of the scope.
class PaletteScope {
public:
    explicit PaletteScope(const QPalette& palette) { QApplication::setPalette(palette); }
    ~PaletteScope() { QApplication::setPalette(saved_); }
    // A copy would put the saved palette back a second time, at the end of its own life.
    PaletteScope(const PaletteScope&) = delete;
    PaletteScope& operator=(const PaletteScope&) = delete;

private:
    // This initializer runs before the constructor body, so it holds the palette from before
    // setPalette replaces it.
    QPalette saved_ = QApplication::palette();
};

TEST(Look, ReadoutsAndTheEpsilonCaptionReadInLightAndDarkThemes) {
    const QColor lime(0, 255, 0), red(255, 0, 0), blue(0, 0, 255);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark theme" : "light theme");
        // Declared ahead of the windows, so they are built under this palette and destroyed before
        // the old one returns.
        const PaletteScope theme(dark ? darkPalette() : QApplication::style()->standardPalette());
        RecordingDialogs dialogs;
        TfFvl main(dialogs);
        TfFvlG graph;
        TfFvlH help;
        main.attachWindows(&graph, &help);

        main.btStart->click();
        // These record that both signs turned up; without them a run that only grew would pass
        // with the red readout unchecked.
        bool grew = false, fell = false;
        while (main.tiLV.isActive()) {
            // The ticks are called directly, so the run needs no event loop and the loop ends when
            // a tick stops the timer.
            main.tiBacteriaTimer(&main.tiLV);
            for (QLineEdit* readout : {main.edSimPreyDiff, main.edSimPredatorDiff}) {
                if (readout->text().isEmpty())
                    continue;
                // A change of zero has no minus sign and so counts as growth.
                const bool growth = !readout->text().startsWith(u'-');
                (growth ? grew : fell) = true;
                const QPalette colours = readout->palette();
                EXPECT_EQ(colours.color(QPalette::Base), growth ? lime : red);
                // The text colour has to suit the fill, not the theme: white on lime reaches about
                // 1.4 and white on red about 4.0, while black on red reaches 5.25.
                EXPECT_GE(contrast(colours.color(QPalette::Text), colours.color(QPalette::Base)),
                          4.5)
                    << readout->text().toStdString();
            }
        }
        EXPECT_TRUE(grew && fell);

        main.mSettingsAltFormulae->trigger();
        const QPalette caption = main.laPredatorGrowth->palette();
        const QColor epsilon = caption.color(QPalette::WindowText);
        EXPECT_GE(contrast(epsilon, caption.color(QPalette::Window)), 4.5);
        if (dark) {
            // Pure blue on the dark window colour (53, 53, 53) has a contrast of only about 1.4.
            // Equal red and green below 255 with full blue keep the hue while raising the
            // luminance.
            EXPECT_EQ(epsilon.blue(), 255); // a lighter blue
            EXPECT_LT(epsilon.red(), 255);
            EXPECT_EQ(epsilon.red(), epsilon.green());
        } else {
            EXPECT_EQ(epsilon, blue); // the designed clBlue
        }
    }
}

TEST(Look, SpritesShowOnlyTheAnimal) {
    RecordingDialogs dialogs;
    TfFvl main(dialogs);
    TfFvlInspector state{main};
    const struct {
        QLabel* picture;
        const char* jpeg;
        int animalGrey;   // darker than this is the animal itself: a grey rabbit, a black fox
        int clearAtLeast; // of the 1600 and 1800 pixels, most are white around the animal
    } templates[] = {{main.imgPrey, ":/pictures/prey.jpg", 128, 900},
                     {main.imgPredator, ":/pictures/predator.jpg", 24, 1050}};
    for (const auto& t : templates) {
        SCOPED_TRACE(t.jpeg);
        const QImage original(t.jpeg);
        const QImage sprite = t.picture->pixmap().toImage();
        // The loop below reads both images at the same coordinates, so a difference in size must
        // end the test here.
        ASSERT_EQ(sprite.size(), original.size());
        ASSERT_TRUE(sprite.hasAlphaChannel());
        int clear = 0;
        for (int y = 0; y < sprite.height(); ++y)
            for (int x = 0; x < sprite.width(); ++x) {
                const QRgb pixel = sprite.pixel(x, y);
                clear += qAlpha(pixel) == 0 ? 1 : 0;
                // The animal itself is untouched.
                if (qGray(original.pixel(x, y)) < t.animalGrey) {
                    // The comparison includes alpha, so an animal pixel must be fully opaque as
                    // well as unchanged in colour.
                    EXPECT_EQ(pixel, original.pixel(x, y) | 0xFF000000) << x << ", " << y;
                }
            }
        EXPECT_GE(clear, t.clearAtLeast);
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(sprite.width() - 1, 0), QPoint(0, sprite.height() - 1),
              QPoint(sprite.width() - 1, sprite.height() - 1)})
            EXPECT_EQ(qAlpha(sprite.pixel(corner)), 0);
    }
    // The rabbit's eye, light inside the animal, stays.
    EXPECT_EQ(main.imgPrey->pixmap().toImage().pixel(31, 16),
              QImage(":/pictures/prey.jpg").pixel(31, 16) | 0xFF000000);

    // The sprites of a run show the same picture, as the picture's own label shows it on white:
    // one sprite of each species that no other sprite overlaps, on the field as drawn.
    main.btStart->click();
    main.tiBacteriaTimer(&main.tiLV);
    const QImage field = main.centralwidget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const auto& [species, label] :
         {std::pair{Species::Prey, main.imgPrey}, std::pair{Species::Predator, main.imgPredator}}) {
        // Rectangles of both species go in, because a fox over a rabbit would spoil the comparison
        // as much as another rabbit.
        std::vector<QRect> shown;
        for (const Species other : {Species::Prey, Species::Predator})
            for (std::size_t k = 0; k < state.sprites().sprites(other).size(); ++k)
                if (state.sprites().sprites(other)[k].shown)
                    shown.push_back(state.sprites().geometryOf(other, k));
        const auto& sprites = state.sprites().sprites(species);
        std::optional<QRect> alone;
        for (std::size_t k = 0; k < sprites.size() && !alone; ++k) {
            // A shown sprite's own rectangle is in the list and intersects itself, so a count of 1
            // means nothing else touches it; two sprites at the same place count 2 and are passed
            // over.
            const QRect rect = state.sprites().geometryOf(species, k);
            if (sprites[k].shown && std::count_if(shown.begin(), shown.end(), [&](const QRect& r) {
                                        return r.intersects(rect);
                                    }) == 1)
                alone = rect;
        }
        // Guards the dereference below, in case the sprites all overlap or none is shown.
        ASSERT_TRUE(alone.has_value());
        // Same format as the grabbed field, since images of different formats do not compare
        // equal.
        QImage own(label->size(), QImage::Format_RGB32);
        own.fill(Qt::white);
        // DrawChildren alone leaves out the window background, which would otherwise be painted
        // over the white fill.
        label->render(&own, {}, {}, QWidget::DrawChildren);
        EXPECT_EQ(field.copy(*alone), own);
    }
}

} // namespace
