// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprite_field.h"

#include "design_scale.h"
#include "sprite_painter.h"

#include <QEvent>
#include <QLabel>
#include <QPaintEvent>

namespace {

// Up to this many changed sprites a tick repaints each one's area; beyond it the area around
// them all, which costs Qt less than a region of hundreds of rectangles.
constexpr std::size_t kChangesRepaintedOneByOne = 24;

} // namespace

SpriteField::SpriteField(QWidget* field, const QLabel* preyPicture, const QLabel* predatorPicture)
    : QWidget(field), kinds_{Kind{preyPicture, {}, {}, {}, 0},
                             Kind{predatorPicture, {}, {}, {}, 0}} {
    // The overlay covers the whole field, so mouse events must pass through it to what lies
    // beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(field->rect());
    field->installEventFilter(this);
}

bool SpriteField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void SpriteField::makeSprites(qint32 prey, qint32 predators) {
    kinds_[0].sprites.assign(static_cast<std::size_t>(std::max(prey, 0)), Sprite{});
    kinds_[1].sprites.assign(static_cast<std::size_t>(std::max(predators, 0)), Sprite{});
    // The recorded areas belong to the sprites just replaced, and the full update covers them
    // anyway. Negative counts make no sprites.
    changed_.clear();
    update();
}

void SpriteField::forgetSprites() {
    makeSprites(0, 0);
}

void SpriteField::showSprite(Species species, std::size_t k, QPoint place) {
    Kind& kind = kinds_[index(species)];
    Sprite& sprite = kind.sprites[k];
    // A sprite that moves needs both areas repainted: the old one to erase it, the new one to draw
    // it. Nothing is scheduled until repaintChanged(). The index k is not checked and must be
    // below the count given to makeSprites.
    if (sprite.shown)
        changed_.push_back(localRect(kind, sprite));
    sprite.place = place;
    sprite.shown = true;
    changed_.push_back(localRect(kind, sprite));
}

void SpriteField::hideSprite(Species species, std::size_t k) {
    Kind& kind = kinds_[index(species)];
    Sprite& sprite = kind.sprites[k];
    // A sprite already hidden has nothing to erase, so it adds no area.
    if (!sprite.shown)
        return;
    sprite.shown = false;
    changed_.push_back(localRect(kind, sprite));
}

void SpriteField::hideSprites() {
    for (Kind& kind : kinds_)
        for (Sprite& sprite : kind.sprites)
            sprite.shown = false;
    changed_.clear();
    update();
}

QRect SpriteField::geometryOf(Species species, std::size_t k) const {
    const Kind& kind = kinds_[index(species)];
    // Adding the origin back undoes the subtraction in localRect, giving the rectangle in the
    // coordinates of the field's parent, the ones sprite places are scaled to.
    return localRect(kind, kind.sprites[k]).translated(pos() + parentWidget()->pos());
}

QRect SpriteField::localRect(const Kind& kind, const Sprite& sprite) const {
    // Places count from the corner of the field's parent, while painting counts from this widget's
    // own. With the field at (20, 30) and this widget at its corner, a place scaled to (150, 100)
    // is drawn at (130, 70).
    const QPoint origin = pos() + parentWidget()->pos();
    return {QPoint(design::toLogical(sprite.place.x()), design::toLogical(sprite.place.y())) -
                origin,
            kind.picture->size()};
}

void SpriteField::repaintChanged() {
    // Ten shown sprites that move record 20 areas, each updated by itself; thirteen record 26,
    // which are joined into one rectangle. With no changes the loop does nothing.
    if (changed_.size() <= kChangesRepaintedOneByOne) {
        for (const QRect& area : changed_)
            update(area);
    } else {
        QRect around;
        for (const QRect& area : changed_)
            around |= area;
        update(around);
    }
    changed_.clear();
}

const QPixmap& SpriteField::pictureOf(Kind& kind) {
    const QSize size = kind.picture->size();
    const qreal ratio = devicePixelRatioF();
    // Scaling is done again only when the label's size or the screen's pixel ratio changes, as
    // when the window moves to a screen of another density; other paints reuse the pixmap.
    if (kind.scaled.isNull() || size != kind.scaledSize || ratio != kind.scaledRatio) {
        kind.scaled = scaledSpritePicture(kind.picture->pixmap(), size, ratio);
        kind.scaledSize = size;
        kind.scaledRatio = ratio;
    }
    return kind.scaled;
}

void SpriteField::paintEvent(QPaintEvent* event) {
    const QRegion& area = event->region();
    SpritePainter painter(this);
    // The order of painting decides what lies on top: predators cover prey, and within a kind a
    // later sprite covers an earlier one.
    for (Kind& kind : kinds_) {
        const QPixmap& picture = pictureOf(kind);
        for (const Sprite& sprite : kind.sprites) {
            if (!sprite.shown)
                continue;
            const QRect rect = localRect(kind, sprite);
            // Sprites outside the area to repaint are skipped, which is what makes the small
            // updates of repaintChanged() cheap.
            if (area.intersects(rect))
                painter.draw(rect.topLeft(), picture);
        }
    }
}
