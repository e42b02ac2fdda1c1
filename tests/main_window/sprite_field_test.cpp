// SPDX-License-Identifier: GPL-3.0-or-later
// The control that holds and paints the sprites of the field, on a small field of its own.

#include "design_scale.h"
#include "sprite_field.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A picture with a clear corner and a half-clear row, as the sprite pictures have.
QPixmap picture(QColor colour, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    for (int x = 0; x < size.width(); ++x)
        image.setPixel(x, size.height() - 1,
                       qRgba(colour.red(), colour.green(), colour.blue(), 128));
    return QPixmap::fromImage(image);
}

// Records the areas the sprites' control repaints.
struct PaintLog : QObject {
    std::vector<QRegion> painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

class Sprites : public ::testing::Test {
protected:
    QWidget window;
    QFrame* field = new QFrame(&window);
    QLabel* preyPicture = new QLabel(&window);
    QLabel* predatorPicture = new QLabel(&window);
    SpriteField* sprites = nullptr;

    Sprites() {
        window.resize(300, 200);
        // White as the window's field is, and nothing else.
        window.setStyleSheet(QStringLiteral("QFrame#field { background-color: white; }"));
        field->setObjectName(QStringLiteral("field"));
        field->setGeometry(12, 16, 250, 160);
        for (auto [label, colour, size] :
             {std::tuple{preyPicture, QColor(Qt::red), QSize(40, 40)},
              std::tuple{predatorPicture, QColor(Qt::blue), QSize(60, 30)}}) {
            label->setPixmap(picture(colour, size));
            label->setScaledContents(true);
            label->resize(size * 4 / 5); // as the design scale makes them
            label->hide();
        }
        sprites = new SpriteField(field, preyPicture, predatorPicture);
    }
};

// Each shown sprite looks as its picture's own label looks at the sprite's place, a predator
// over a prey where they overlap, a later prey over an earlier one; a hidden one not at all.
TEST_F(Sprites, PaintEachShownSpriteAsItsPicturesLabelPredatorsOverPrey) {
    sprites->makeSprites(3, 1);
    const QPoint places[] = {{40, 60}, {60, 70}, {150, 60}}; // design pixels
    for (std::size_t k = 0; k < 3; ++k)
        sprites->showSprite(Species::Prey, k, places[k]);
    sprites->hideSprite(Species::Prey, 2);
    sprites->showSprite(Species::Predator, 0, {50, 80});
    const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The same sprites as labels of their own, made in the order the field stacks them.
    QWidget labels;
    labels.resize(window.size());
    labels.setStyleSheet(window.styleSheet());
    auto* underLabels = new QFrame(&labels);
    underLabels->setObjectName(QStringLiteral("field"));
    underLabels->setGeometry(field->geometry());
    const auto label = [&](const QLabel* of, QPoint place) {
        auto* sprite = new QLabel(&labels);
        sprite->setPixmap(of->pixmap());
        sprite->setScaledContents(true);
        sprite->setGeometry(
            QRect(QPoint(design::toLogical(place.x()), design::toLogical(place.y())), of->size()));
    };
    label(preyPicture, places[0]);
    label(preyPicture, places[1]);
    label(predatorPicture, {50, 80});
    const QImage expected = labels.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(drawn == expected);
    EXPECT_EQ(sprites->geometryOf(Species::Predator, 0), QRect(40, 64, 48, 24));
    // A field zoomed to another size still has its sprites' control over the whole of it.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    field->resize(200, 120);
    EXPECT_EQ(sprites->geometry(), field->rect());
}

// After a tick, the control repaints the areas of the sprites that appeared or vanished and
// no more; many changes at once repaint the area around them.
TEST_F(Sprites, RepaintOnlyTheSpritesThatAppearOrVanish) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    sprites->makeSprites(40, 1);
    for (std::size_t k = 0; k < 2; ++k)
        sprites->showSprite(Species::Prey, k, {30 + 20 * static_cast<int>(k), 70});
    sprites->repaintChanged();
    QApplication::processEvents();

    struct Case {
        const char* name;
        int shown, hidden; // prey sprites shown from index 2 on, and of the first two hidden
    };
    const Case cases[] = {
        {"one shown", 1, 0}, {"one shown, one hidden", 1, 1}, {"many shown", 30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprites->hideSprites();
        sprites->showSprite(Species::Prey, 0, {30, 70});
        sprites->showSprite(Species::Prey, 1, {50, 70});
        sprites->repaintChanged();
        QApplication::processEvents();
        PaintLog log;
        sprites->installEventFilter(&log);
        QRegion expected;
        for (int k = 0; k < c.shown; ++k) {
            const auto at = static_cast<std::size_t>(2 + k);
            sprites->showSprite(Species::Prey, at, {100 + 4 * k, 90 + 3 * k});
            expected += sprites->geometryOf(Species::Prey, at).translated(-field->pos());
        }
        for (int k = 0; k < c.hidden; ++k) {
            expected += sprites->geometryOf(Species::Prey, 0).translated(-field->pos());
            sprites->hideSprite(Species::Prey, 0);
        }
        sprites->repaintChanged();
        QApplication::processEvents();
        sprites->removeEventFilter(&log);
        ASSERT_EQ(log.painted.size(), 1u);
        EXPECT_EQ(log.painted.front(), c.shown > 24 ? QRegion(expected.boundingRect()) : expected);
    }
}

} // namespace
