#include "widget_colors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace {

void setRoleColor(QWidget* widget, QPalette::ColorRole role, TColor color) {
    QPalette palette = widget->palette();
    if (color == clDefault)
        palette.setBrush(role, QApplication::palette(widget).brush(role));
    else
        palette.setColor(role, QColor(redOf(color), greenOf(color), blueOf(color)));
    widget->setPalette(palette);
}

} // namespace

void setBackgroundColor(QWidget* edit, TColor color) {
    setRoleColor(edit, QPalette::Base, color);
}

void setFontColor(QWidget* label, TColor color) {
    setRoleColor(label, QPalette::WindowText, color);
}
