// SPDX-License-Identifier: GPL-3.0-or-later
// The captions of the main window: fitted to their texts, and naming their edits.

#include "panel_captions.h"

#include "design_scale.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr int kSmallestFontPixels = 8;

} // namespace

PanelCaptions::PanelCaptions(const QWidget* window, const QWidget* controls,
                             const std::array<FormulaEdit, 4>& formulaEdits)
    : window_(window), controls_(controls), formulaEdits_(formulaEdits) {}

void PanelCaptions::fitAll() {
    for (QLabel* label : controls_->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!label->text().isEmpty())
            fit(label);
}

// A label is as wide as its caption, as far as the layout leaves room: up to the next
// control on its right, or the edge of the window. A caption too wide for that room (a
// translation, or a user's font wider than the designed one) first takes the free room on
// its left, ending where the designed label ends; what is still too wide is written a pixel
// size smaller.
void PanelCaptions::fit(QLabel* label) {
    const QRect designed = design::designedGeometry(label);
    const int designedLeft = design::toLogical(designed.x());
    const int designedRight = design::toLogical(designed.x() + designed.width());
    const auto sameRow = [label](const QWidget* other) {
        return other != label && !other->isHidden() && other->y() < label->y() + label->height() &&
               label->y() < other->y() + other->height();
    };
    const auto controls = controls_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int room = window_->width();
    for (const QWidget* other : controls)
        if (sameRow(other) && other->x() > designedLeft)
            room = std::min(room, other->x());
    QFont font = label->font();
    int size = design::toLogical(label->property("designFontHeight").toInt());
    const auto widthAt = [&](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetrics(font).horizontalAdvance(label->text()) + 2 * label->margin() + 1;
    };
    int left = designedLeft;
    // The caption at its designed height is measured once: it decides the room on the left and
    // is the first size tried.
    const int designedWidth = widthAt(size);
    if (designedLeft + designedWidth > room) {
        const int gap = std::max(room - designedRight, 0);
        int leftmost = 0;
        for (const QWidget* other : controls)
            if (sameRow(other) && other->x() + other->width() <= designedLeft)
                leftmost = std::max(leftmost, other->x() + other->width() + gap);
        left = std::max(leftmost, std::min(designedLeft, designedRight - designedWidth));
    }
    int wanted = size > 0 ? designedWidth : 0;
    while (size > kSmallestFontPixels && left + wanted > room)
        wanted = widthAt(--size);
    label->setFont(font);
    label->setGeometry(left, label->y(), std::min(wanted, room - left), label->height());
}

void PanelCaptions::setCaption(QLabel* label, const QString& caption) {
    label->setText(caption);
    fit(label);
    // The edit under a caption that changes with the formulae is announced as it reads.
    for (const FormulaEdit& formula : formulaEdits_)
        if (formula.caption == label)
            nameAfterCaption(formula);
}

void PanelCaptions::nameFormulaEdits() {
    for (const FormulaEdit& formula : formulaEdits_)
        nameAfterCaption(formula);
}

void PanelCaptions::nameAfterCaption(const FormulaEdit& formula) {
    formula.edit->setAccessibleName(tr("%1, %2", "an edit's accessible name: its caption, its unit")
                                        .arg(formula.caption->text(), formula.unit->text()));
}
