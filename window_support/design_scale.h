#pragma once

class QWidget;

// Layouts are designed in pixels of a 120 ppi screen. A window scales its designed geometry
// and font heights once, when it is created, into Qt's logical pixels (96 per inch); Qt then
// maps logical pixels to the screen.
namespace design {

constexpr double kScale = 96.0 / 120.0;

// A design coordinate in logical pixels, and back.
int toLogical(int designPixels);
int toDesign(int logicalPixels);

// Scales the geometry of `window` and of the controls placed on its client area, and sets
// the pixel size of every font whose design height the property "designFontHeight" gives.
void scaleWindow(QWidget* window, QWidget* clientArea);

} // namespace design
