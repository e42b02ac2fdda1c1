// SPDX-License-Identifier: GPL-3.0-or-later
#include "direction_field.h"

#include "core/rates.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Draws a grid of arrows that shows where the model moves the two populations from each point. A
// first pass evaluates the model at the cell centres, turns the rates into pixel velocities and
// finds the fastest. A second pass draws the arrows, since length and shade depend on that
// maximum.
constexpr int kLightest = 215; // grey of the slowest arrow
constexpr int kDarkest = 125;  // grey of the fastest
constexpr double kHeadLength = 4;
constexpr double kHeadAngle = 0.45; // radians either side of the shaft

struct Arrow {
    double x, y;   // centre, in pixels
    double dx, dy; // the velocity, in pixels a year
};

} // namespace

// Out-of-range shares are clamped: 0 gives grey 215, 0.5 gives 170 and 1 gives 125. The three
// colour bytes are equal, so their order does not matter.
TColor fieldArrowColor(double share) {
    const int grey =
        kLightest -
        static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * (kLightest - kDarkest)));
    const auto v = static_cast<TColor>(grey);
    return v | (v << 8) | (v << 16);
}

void drawDirectionField(Canvas& canvas, const PlotGeometry& g, const PhaseScale& scale,
                        const ParameterSet& parameters) {
    const core::Parameters model = modelParameters(parameters);
    const double width = g.XRight - g.XLeft;
    const double height = g.YBottom - g.YTop;
    const double cellX = width / kFieldColumns;
    const double cellY = height / kFieldRows;
    std::vector<Arrow> arrows;
    double fastest = 0;
    for (int row = 0; row < kFieldRows; ++row) {
        for (int column = 0; column < kFieldColumns; ++column) {
            const double x = g.XLeft + (column + 0.5) * cellX;
            const double y = g.YBottom - (row + 0.5) * cellY;
            const double N = scale.N0 + (x - g.XLeft) / width * (scale.N - scale.N0);
            const double P = scale.P0 + (g.YBottom - y) / height * (scale.P - scale.P0);
            const auto [dN, dP] = core::rates(model, N, P);
            // Dividing by the axis span makes the arrow's slope match the plotted curves. The
            // minus sign is there because pixel y grows downwards while P grows upwards.
            const Arrow arrow{x, y, dN / (scale.N - scale.N0) * width,
                              -dP / (scale.P - scale.P0) * height};
            // One infinite speed would become the maximum and reduce the share of the finite ones
            // to 0.
            if (!std::isfinite(arrow.dx) || !std::isfinite(arrow.dy))
                continue;
            fastest = std::max(fastest, std::hypot(arrow.dx, arrow.dy));
            arrows.push_back(arrow);
        }
    }
    // Also true when no arrow was kept; past this point the division by fastest is defined.
    if (!(fastest > 0))
        return;
    const double longest = 0.8 * std::min(cellX, cellY);
    canvas.setPenWidth(1);
    for (const Arrow& a : arrows) {
        const double speed = std::hypot(a.dx, a.dy);
        if (!(speed > 0))
            continue;
        // The square root keeps slow arrows visible beside fast ones.
        const double share = std::sqrt(speed / fastest);
        // A quarter of the top speed gives share 0.5 and so 0.65 of the longest length.
        const double length = longest * (0.3 + 0.7 * share);
        const double ux = a.dx / speed;
        const double uy = a.dy / speed;
        const double tipX = a.x + ux * length / 2;
        const double tipY = a.y + uy * length / 2;
        canvas.setPenColor(fieldArrowColor(share));
        canvas.Line(static_cast<int>(std::lround(a.x - ux * length / 2)),
                    static_cast<int>(std::lround(a.y - uy * length / 2)),
                    static_cast<int>(std::lround(tipX)), static_cast<int>(std::lround(tipY)));
        for (const double side : {kHeadAngle, -kHeadAngle}) {
            // The reversed direction, turned by the head angle to each side. For an arrow pointing
            // right, the strokes end about 3.6 pixels behind the tip and 1.7 to either side.
            const double hx = -(ux * std::cos(side) - uy * std::sin(side));
            const double hy = -(ux * std::sin(side) + uy * std::cos(side));
            canvas.Line(static_cast<int>(std::lround(tipX)), static_cast<int>(std::lround(tipY)),
                        static_cast<int>(std::lround(tipX + hx * kHeadLength)),
                        static_cast<int>(std::lround(tipY + hy * kHeadLength)));
        }
    }
}
