#include "design_scale.h"

#include <QRect>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace design {

int toLogical(int designPixels) {
    return static_cast<int>(std::lround(designPixels * kScale));
}

int toDesign(int logicalPixels) {
    return static_cast<int>(std::lround(logicalPixels / kScale));
}

namespace {

// Edges are scaled, not sizes, so that controls that touch in the design still touch.
QRect scaled(const QRect& r) {
    const int left = toLogical(r.x());
    const int top = toLogical(r.y());
    return QRect(left, top, toLogical(r.x() + r.width()) - left,
                 toLogical(r.y() + r.height()) - top);
}

void scaleFont(QWidget* widget) {
    const QVariant height = widget->property("designFontHeight");
    if (!height.isValid())
        return;
    QFont font = widget->font();
    font.setPixelSize(toLogical(height.toInt()));
    widget->setFont(font);
}

} // namespace

void scaleWindow(QWidget* window, QWidget* clientArea) {
    scaleFont(window);
    for (QWidget* child : window->findChildren<QWidget*>())
        scaleFont(child);
    for (QWidget* control : clientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->setGeometry(scaled(control->geometry()));
    // A window's size is its client area: scaled as a size, not from its edges.
    const QRect frame = window->geometry();
    window->move(toLogical(frame.x()), toLogical(frame.y()));
    window->resize(toLogical(frame.width()), toLogical(frame.height()));
}

} // namespace design
