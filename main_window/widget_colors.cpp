// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget_colors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace {

// Sets the palette colours of controls so that text stays readable in a light or dark theme.
// Designed colours are turned into QColor, compared with their background by contrast ratio, and
// replaced or mixed towards black or white where they fall short. The result goes into one palette
// role of the control, and clDefault takes the application's colour for that role again.
QColor toQColor(TColor color) {
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

// Each channel is made linear before weighting. The weights add up to 1, so black gives 0 and
// white 1.
double relativeLuminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

// A share of 0 gives `from` and 1 gives `to`; halfway from 100 to 255 is 177.5, rounded to 178.
QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// Black or white, whichever contrasts more with the background.
QColor strongestOn(const QColor& background) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void setRole(QWidget* widget, QPalette::ColorRole role, const QColor* color) {
    QPalette palette = widget->palette();
    if (color == nullptr)
        palette.setBrush(role, QApplication::palette(widget).brush(role));
    else
        palette.setColor(role, *color);
    widget->setPalette(palette);
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter colour goes on top, so the order of arguments does not matter. Black and white
    // give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& wanted, const QColor& background) {
    if (contrastRatio(wanted, background) >= kReadableContrast)
        return wanted;
    const QColor pole = strongestOn(background);
    // The least share of the pole, in steps of 1/256, that reads.
    for (int step = 1; step < 256; ++step) {
        const QColor candidate = mixed(wanted, pole, step / 256.0);
        if (contrastRatio(candidate, background) >= kReadableContrast)
            return candidate;
    }
    // The pole itself reads on any background: the better of black and white never falls below
    // about 4.58.
    return pole;
}

// A change readout's designed background takes the text colour of the theme where that reads
// on it, else black or white.
void setBackgroundColor(QWidget* edit, TColor color) {
    if (color == clDefault) {
        setRole(edit, QPalette::Base, nullptr);
        setRole(edit, QPalette::Text, nullptr);
        return;
    }
    const QColor background = toQColor(color);
    // Asked of the application, since the control's own palette may still hold the text colour of
    // an earlier call.
    const QColor themeText = QApplication::palette(edit).color(QPalette::Text);
    const QColor text = contrastRatio(themeText, background) >= kReadableContrast
                            ? themeText
                            : strongestOn(background);
    setRole(edit, QPalette::Base, &background);
    setRole(edit, QPalette::Text, &text);
}

void setFontColor(QWidget* label, TColor color) {
    if (color == clDefault) {
        setRole(label, QPalette::WindowText, nullptr);
        return;
    }
    const QColor text = readableOn(toQColor(color), label->palette().color(QPalette::Window));
    setRole(label, QPalette::WindowText, &text);
}
