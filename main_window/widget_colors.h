// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colors.h"

#include <QColor>

class QWidget;

// Colours of controls. clDefault gives a control back its own palette colour; a designed
// colour is kept wherever it is readable in the user's theme, light or dark.
void setBackgroundColor(QWidget* edit, TColor color);
void setFontColor(QWidget* label, TColor color);

// Text is readable on a background at this contrast ratio or more.
constexpr double kReadableContrast = 4.5;

// The contrast ratio of two colours from their relative luminances, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// `wanted` where it is readable on `background`; otherwise the colour mixed from it towards
// black or white, whichever contrasts more with the background, as little as makes it
// readable.
QColor readableOn(const QColor& wanted, const QColor& background);
