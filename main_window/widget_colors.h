#pragma once

#include "colors.h"

class QWidget;

// Colours of controls. clDefault gives a control back its own palette colour.
void setBackgroundColor(QWidget* edit, TColor color);
void setFontColor(QWidget* label, TColor color);
