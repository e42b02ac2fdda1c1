// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <array>
#include <cstddef>
#include <vector>

class QLabel;

// One picture sprite of the field: its place, the top left corner in design pixels of the
// window's client area, and whether it shows.
struct Sprite {
    QPoint place;
    bool shown = false;
};

// The sprites of one species.
using TAnimalImages = std::vector<Sprite>;

enum class Species { Prey, Predator };

// The sprites of the field in one control that lies over the whole field and paints them: the
// prey in their order, then the predators over them. Each species shows the picture of its
// template label at the template's size. The control repaints only the sprites that appear or
// vanish, and lets the pointer through to the field.
class SpriteField : public QWidget {
public:
    SpriteField(QWidget* field, const QLabel* preyPicture, const QLabel* predatorPicture);

    // `prey` and `predators` sprites, all hidden, in place of the last ones.
    void makeSprites(qint32 prey, qint32 predators);
    // No sprite, as at start-up.
    void forgetSprites();
    const TAnimalImages& sprites(Species species) const { return kinds_[index(species)].sprites; }

    // Shows sprite k of the species at a place, in design pixels; hides it.
    void showSprite(Species species, std::size_t k, QPoint place);
    void hideSprite(Species species, std::size_t k);
    void hideSprites();
    // Where sprite k of the species lies, in the logical pixels of the window's client area.
    QRect geometryOf(Species species, std::size_t k) const;
    // Repaints what the shows and hides since the last call changed.
    void repaintChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Kind {
        const QLabel* picture;
        TAnimalImages sprites;
        QPixmap scaled; // the picture as it shows, for scaledSize and scaledRatio
        QSize scaledSize;
        qreal scaledRatio = 0;
    };
    static std::size_t index(Species species) { return species == Species::Prey ? 0 : 1; }
    QRect localRect(const Kind& kind, const Sprite& sprite) const;
    const QPixmap& pictureOf(Kind& kind);

    std::array<Kind, 2> kinds_;
    std::vector<QRect> changed_; // areas of sprites shown or hidden since the last repaint
};
