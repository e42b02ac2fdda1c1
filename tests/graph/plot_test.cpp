// SPDX-License-Identifier: GPL-3.0-or-later
// The plot, pixel by pixel on the 1:1 bitmap.

#include "axis_ticks.h"
#include "canvas.h"
#include "integrator.h"
#include "locale_scope.h"
#include "plot.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

// Draws runs on a 1140 by 600 canvas and looks at single pixels, so expected positions follow from
// the plot's scale: 1030 pixels for the whole period from x = 70, and 500 pixels for the maximum
// up from y = 560. Plot keeps a canvas together with a bitmap taken from it; flatRun and
// samplePlot build such plots, and valueTicks and timeTicks turn the bitmap back into tick
// positions. The parameterised tests compare these with positions computed from the same scale.
// The later Canvas tests compare renderings or operation lists of the same strokes drawn in
// different ways.
const QRgb black = qRgb(0, 0, 0);
const QRgb white = qRgb(255, 255, 255);
const QRgb blue = qRgb(0, 0, 255);
const QRgb red = qRgb(255, 0, 0);

const PlotGeometry g = plotGeometryFor(1140, 600);

struct Plot {
    Canvas canvas{1140, 600};
    QImage image;
    explicit Plot(const TSimulationValues& times, const TSimulationValues& preys,
                  const TSimulationValues& predators, qint32 years, const QString& prey = "hare",
                  const QString& predator = "lynx") {
        // The series hold the starting values and one entry per step, so the number of steps is
        // one less than their size.
        graphDraw(canvas, g, prey, predator, static_cast<qint32>(times.size()) - 1, years, times,
                  preys, predators);
        // Taken once, after drawing. What is drawn on the canvas later does not show in image and
        // needs a new call of bitmap().
        image = canvas.bitmap();
    }
    QRgb at(int x, int y) const { return image.pixel(x, y) | 0xFF000000; }
};

// A run of `years` whose scale maximum is M: a flat prey curve, no predators.
Plot flatRun(qint32 years, double M) {
    // One sample a year, both ends included, makes years + 1 samples and so as many steps as
    // years. As the prey is at its maximum throughout, its curve runs along y = 60; the predators
    // start at 0 and count as absent.
    TSimulationValues times, preys, predators;
    for (qint32 i = 0; i <= years; ++i) {
        times.push_back(i);
        preys.push_back(M);
        predators.push_back(0);
    }
    return Plot(times, preys, predators, years);
}

Plot samplePlot() {
    TSimulationValues t, n, p;
    // 4800 steps over 20 years are 240 a year. The run starts with 35 prey and 5 predators, and
    // its highest value is about 68.46.
    RunModel(false, 35, 5, 0, 0.55, 0.026, 0.84, 0.028, 0, 4800, 20, t, n, p);
    return Plot(t, n, p, 20);
}

// The y positions of value ticks, which run from x = 65 to 75 across the axis: black on
// both sides of it, clear of the labels, above the time axis.
std::vector<int> valueTicks(const Plot& plot) {
    // Column 76 must not be black, which tells a tick from a longer horizontal line. The loop ends
    // before the time axis at y = 560, and the rows come out from the top down, so the largest
    // value is first.
    std::vector<int> ys;
    for (int y = 1; y < 560; ++y)
        if (plot.at(68, y) == black && plot.at(72, y) == black && plot.at(75, y) == black &&
            plot.at(76, y) != black)
            ys.push_back(y);
    return ys;
}

// A time tick is black from y = 555 to 565 and ends there. Starting at 71 skips the value axis,
// and the frame's right edge drops out because it is still black at y = 566.
std::vector<int> timeTicks(const Plot& plot) {
    std::vector<int> xs;
    for (int x = 71; x < 1140; ++x)
        if (plot.at(x, 555) == black && plot.at(x, 565) == black && plot.at(x, 566) != black)
            xs.push_back(x);
    return xs;
}

TEST(Plot, FrameAndAxesLieWhereTheGeometryPutsThem) {
    const Plot plot = samplePlot();
    for (int x : {0, 500, 1139}) {
        EXPECT_EQ(plot.at(x, 0), black) << x;
        EXPECT_EQ(plot.at(x, 599), black) << x;
    }
    for (int y : {0, 300, 599}) {
        EXPECT_EQ(plot.at(0, y), black) << y;
        EXPECT_EQ(plot.at(1139, y), black) << y;
    }
    EXPECT_EQ(plot.at(1, 1), white);
    // Time axis from (50, 560) to (1120, 560), value axis from (70, 20) to (70, 580).
    EXPECT_EQ(plot.at(49, 560), white);
    // The axis includes both its end pixels: 50 and 1120 are black, their outer neighbours white.
    // The value axis is checked the same way at y = 20 and 580.
    EXPECT_EQ(plot.at(50, 560), black);
    EXPECT_EQ(plot.at(1120, 560), black);
    EXPECT_EQ(plot.at(1121, 560), white);
    EXPECT_EQ(plot.at(70, 19), white);
    EXPECT_EQ(plot.at(70, 20), black);
    EXPECT_EQ(plot.at(70, 580), black);
    EXPECT_EQ(plot.at(70, 581), white);
    // With the next line but one, this shows that the axes are one pixel wide: the pixels just
    // beside them are white.
    EXPECT_EQ(plot.at(71, 400), white);
    EXPECT_EQ(plot.at(70, 559), black);
    EXPECT_EQ(plot.at(69, 561), white);
}

TEST(Plot, SampleCurvesStartAtTheirInitialPopulations) {
    const Plot plot = samplePlot();
    // 35 · 500 / 68.46 = 255.6 gives y = 560 − 256 = 304, and 5 · 500 / 68.46 = 36.5 gives 560 −
    // 37 = 523. Both pixels lie in the value axis's column, so the curves must be drawn over the
    // axis.
    EXPECT_EQ(plot.at(70, 304), blue);
    EXPECT_EQ(plot.at(70, 523), red);
    // The legend: the names in their colours, on white.
    bool blueText = false, redText = false;
    // The prey's name starts at y = 3 and the predator's at y = 18, so the two bands do not
    // overlap. Thresholds stand in for exact colours because the edges of letters may blend with
    // the white background.
    for (int y = 3; y < 18; ++y)
        for (int x = 6; x < 40; ++x)
            blueText |= qBlue(plot.at(x, y)) > 200 && qRed(plot.at(x, y)) < 100;
    for (int y = 18; y < 33; ++y)
        for (int x = 6; x < 40; ++x)
            redText |= qRed(plot.at(x, y)) > 200 && qBlue(plot.at(x, y)) < 100;
    EXPECT_TRUE(blueText);
    EXPECT_TRUE(redText);
}

struct TimeTickCase {
    qint32 years;
    // Years between two ticks.
    qint32 step;
};

void PrintTo(const TimeTickCase& c, std::ostream* os) {
    *os << c.years << " years";
}

class TimeTicks : public ::testing::TestWithParam<TimeTickCase> {};

TEST_P(TimeTicks, FollowTheStepTableAndStopShortOfTheEnd) {
    const TimeTickCase& c = GetParam();
    std::vector<int> expected;
    // The last tick stays a full step away from the end. For 250 years and a step of 20 the limit
    // is 230, so the ticks end at 220 and 240 gets none.
    for (qint32 v = c.step; v <= c.years - c.step; v += c.step)
        expected.push_back(70 + static_cast<int>(std::nearbyint((1030.0 * v) / c.years)));
    // The step table and the drawing are checked separately, so a failure shows which of the two
    // is off.
    EXPECT_EQ(timeTickStep(c.years), c.step);
    EXPECT_EQ(timeTicks(flatRun(c.years, 50)), expected);
}

INSTANTIATE_TEST_SUITE_P(Periods, TimeTicks,
                         ::testing::Values(TimeTickCase{20, 1}, TimeTickCase{50, 2},
                                           TimeTickCase{75, 5}, TimeTickCase{250, 20}),
                         [](const auto& row) { return "Years" + std::to_string(row.param.years); });

TEST(Plot, TwentyYearsHaveTheDocumentedTimeTicks) {
    // Two of these positions pin down the rounding of halves to the even neighbour. Year 1 lies
    // 51.5 pixels along and goes to 52, x = 122; year 3 lies 154.5 along and goes to 154, x = 224,
    // where rounding up would give 225.
    const std::vector<int> twenty = timeTicks(flatRun(20, 50));
    ASSERT_EQ(twenty.size(), 19u);
    EXPECT_EQ(twenty.front(), 122);
    EXPECT_EQ(twenty[2], 224);
    EXPECT_EQ(twenty[9], 585);
}

std::vector<int> valueTickRows(std::initializer_list<int> vs, double roundM) {
    // Takes the maximum already rounded to a whole number, as the plot places whole-numbered ticks
    // by it. With roundM = 200 the tick 50 lies 125 pixels up, at y = 435.
    std::vector<int> ys;
    for (int v : vs)
        ys.push_back(560 - static_cast<int>(std::nearbyint((v * 500.0) / roundM)));
    return ys;
}

// The rows of the ticks k·step, k = 1 to n, placed by M itself.
std::vector<int> fineTickRows(double step, int n, double M) {
    // Small maxima cannot be rounded first: 0.3 would become 0 and the division would fail. With
    // step 0.5 and M = 5 the first tick lies 50 pixels up, at y = 510.
    std::vector<int> ys;
    for (int k = 1; k <= n; ++k)
        ys.push_back(560 - static_cast<int>(std::nearbyint(k * step * 500 / M)));
    return ys;
}

struct ValueTickCase {
    const char* name;
    double M;
    std::vector<int> ys;
};

void PrintTo(const ValueTickCase& c, std::ostream* os) {
    *os << "M = " << c.M;
}

class ValueTicks : public ::testing::TestWithParam<ValueTickCase> {};

TEST_P(ValueTicks, UseTheRoundedMaximumAndTheCutOff) {
    std::vector<int> ys = valueTicks(flatRun(20, GetParam().M));
    // Sorting through reverse iterators puts the largest y first, which is the order of the
    // expected rows: from the smallest value upwards.
    std::sort(ys.rbegin(), ys.rend());
    EXPECT_EQ(ys, GetParam().ys);
}

// Ticks may lie above the maximum as long as their row stays below the cut-off at y = 40. For
// 68.46, rounded to 68, the tick 70 lies 515 pixels up at y = 45 and is drawn. For 98 the tick 100
// lands at y = 50 and stays; for 95 it would land at y = 34 and is left out.
INSTANTIATE_TEST_SUITE_P(
    Maxima, ValueTicks,
    ::testing::Values(
        ValueTickCase{"SamplePeak", 68.46, {486, 413, 339, 266, 192, 119, 45}},
        ValueTickCase{"M95", 95, valueTickRows({10, 20, 30, 40, 50, 60, 70, 80, 90}, 95)},
        ValueTickCase{"M98", 98, valueTickRows({10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 98)},
        ValueTickCase{"M200", 200,
                      valueTickRows({10,  20,  30,  40,  50,  60,  70,  80,  90,  100,
                                     110, 120, 130, 140, 150, 160, 170, 180, 190, 200},
                                    200)},
        ValueTickCase{"M200_5", 200.5, valueTickRows({50, 100, 150, 200}, 200)},
        ValueTickCase{"M1000", 1000,
                      valueTickRows({50,  100, 150, 200, 250, 300, 350, 400, 450, 500,
                                     550, 600, 650, 700, 750, 800, 850, 900, 950, 1000},
                                    1000)},
        ValueTickCase{"M1000_5", 1000.5,
                      valueTickRows({100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}, 1000)},
        // Below 9.5 the designed ticks lie above the cut-off: a finer step takes over.
        ValueTickCase{"M5", 5, fineTickRows(0.5, 10, 5)},
        ValueTickCase{"M9", 9, fineTickRows(0.5, 18, 9)},
        ValueTickCase{"M0_3", 0.3, fineTickRows(0.02, 15, 0.3)}),
    [](const auto& row) { return std::string(row.param.name); });

// The steps run 10, 50, 100, 500 and so on. Twenty times 10 just reaches 200, so 200.5 already
// needs 50; twenty times 50 is 1000, so 1000.5 needs 100.
TEST(Plot, ValueStepIsTheFirstWhoseTwentyfoldReachesTheMaximum) {
    EXPECT_EQ(valueTickStep(200), 10);
    EXPECT_EQ(valueTickStep(200.5), 50);
    EXPECT_EQ(valueTickStep(1000.5), 100);
}

TEST(Plot, HugeMaximaGetAReadableValueAxis) {
    // The values pass the limits of number types: 3e9 is beyond a signed 32-bit integer, 9.3e18
    // beyond a signed 64-bit one, and 1.7e308 overflows a double as soon as it is multiplied by
    // 500.
    for (double M : {3e9, 1e15, 9.3e18, 1e100, 1.7e308}) {
        SCOPED_TRACE(::testing::Message() << "M = " << M);
        const std::vector<int> ys = valueTicks(flatRun(20, M));
        EXPECT_GE(ys.size(), 1u);
        // A step whose twentyfold reaches the maximum leaves at most 20 ticks up to it, and one
        // more may lie just above.
        EXPECT_LE(ys.size(), 21u);
    }
}

TEST(Plot, SingleSpeciesRunsDrawOneCurveAndOneLegendLine) {
    TSimulationValues t{0, 5, 10}, n{10, 20, 40}, zero{0, 0, 0};
    // Scaled to its own maximum 40: (5, 20) lies at x = 585, y = 310.
    const Plot preyOnly(t, n, zero, 10, "hare", "");
    EXPECT_EQ(preyOnly.at(585, 310), blue);
    // The last sample, (10, 40), is both the end of the period and the maximum, so it lies at x =
    // 70 + 1030 and y = 560 − 500.
    EXPECT_EQ(preyOnly.at(1100, 60), blue);
    const Plot predatorOnly(t, zero, n, 10, "", "lynx");
    EXPECT_EQ(predatorOnly.at(585, 310), red);
    EXPECT_EQ(predatorOnly.at(1100, 60), red);
    bool legendAtTop = false;
    // Row 8 crosses the prey's legend line. It must stay white, so the predator's name may not
    // move up into the free place.
    for (int x = 6; x < 40; ++x)
        legendAtTop |= predatorOnly.at(x, 8) != white;
    EXPECT_FALSE(legendAtTop) << "no prey name, so nothing at (6, 3)";
}

TEST(Plot, CanvasIsLeftWithAThinDefaultPen) {
    // Drawing changes the pen, font and brush as it goes. They must be back at these values at the
    // end, or the next plot on the same canvas would start with the last colour used.
    Plot plot = samplePlot();
    EXPECT_EQ(plot.canvas.penWidth(), 1);
    EXPECT_EQ(plot.canvas.penColor(), clDefault);
    EXPECT_EQ(plot.canvas.fontColor(), clDefault);
    EXPECT_EQ(plot.canvas.brushColor(), clWhite);
    // The next plot's frame is drawn with that pen, and is black.
    GraphClear(plot.canvas, 1140, 600);
    EXPECT_EQ(plot.canvas.bitmap().pixel(0, 0) | 0xFF000000, black);
    // The prey curve started at this pixel. White shows that the old curve and axis are gone and
    // that GraphClear draws no axis of its own.
    EXPECT_EQ(plot.canvas.bitmap().pixel(70, 304) | 0xFF000000, white);
}

struct TickLabelCase {
    const char* name;
    double value;
    const char* text;
};

void PrintTo(const TickLabelCase& c, std::ostream* os) {
    *os << c.value;
}

class TickLabels : public ::testing::TestWithParam<TickLabelCase> {};

// A label gets two blanks in front for each character it has short of six: 10 gets eight, 50000
// gets two, and 100000 none. Whole numbers up to the largest signed 32-bit value are written out,
// while 3e9 takes the exponent form.
TEST_P(TickLabels, PadShortNumbersAndShortenHugeOnes) {
    const LocaleScope cLocale(QLocale::c()); // the C locale's exponent "e"; en_US writes "E"
    EXPECT_EQ(FormatTickLabel(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, TickLabels,
                         ::testing::Values(TickLabelCase{"Ten", 10, "        10"},
                                           TickLabelCase{"FiveHundred", 500, "      500"},
                                           TickLabelCase{"FiftyThousand", 50000, "  50000"},
                                           TickLabelCase{"SixDigits", 100000, "100000"},
                                           TickLabelCase{"FiveMillion", 5000000, "5000000"},
                                           TickLabelCase{"OneMillion", 1000000, "1000000"},
                                           TickLabelCase{"Largest32Bit", 2147483647, "2147483647"},
                                           TickLabelCase{"ThreeBillion", 3e9, "3e+09"},
                                           TickLabelCase{"FifteenBillion", 1.5e10, "1.5e+10"},
                                           TickLabelCase{"TenToThe20", 1e20, "1e+20"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Canvas, ScaledDrawingKeepsTheLinesAndCurves) {
    Plot plot = samplePlot();
    const QImage sharp = plot.canvas.render(2);
    ASSERT_EQ(sharp.size(), QSize(2280, 1200));
    EXPECT_EQ(sharp.pixel(140, 1120) | 0xFF000000, black); // (70, 560) on the axis
    // At scale 2 the pixel (70, 304) covers columns 140 to 141 and rows 608 to 609, and its centre
    // is the corner shared by those four pixels.
    EXPECT_EQ(sharp.pixel(141, 609) | 0xFF000000, blue);   // (70, 304): centre at 141, 609
    EXPECT_EQ(plot.canvas.render(1), plot.canvas.bitmap());
    const QImage small = plot.canvas.render(0.8);
    EXPECT_EQ(small.size(), QSize(912, 480));
    // 70 · 0.8 = 56 and 560 · 0.8 = 448, so the crossing of the axes falls on whole pixels and
    // must stay fully black even when the picture is shrunk.
    EXPECT_EQ(small.pixel(56, 448) | 0xFF000000, black);
}

TEST(Canvas, PointsThatLeaveThePolylineUnchangedChangeNoPixel) {
    // Both strokes cover the column from y 10 to 30 and then run from (10, 25) to (11, 20).
    const std::vector<std::vector<QPoint>> same = {
        {{10, 10}, {10, 30}, {10, 15}, {10, 25}, {11, 20}},
        {{10, 10}, {10, 30}, {10, 25}, {11, 20}},
        {{10, 10}, {10, 12}, {10, 30}, {10, 11}, {10, 29}, {10, 25}, {11, 20}},
    };
    // The third stroke turns back several times inside the column without leaving y 10 to 30, so
    // it covers the same pixels as the others. Width 3 is rendered at 1.5 to check this for a
    // scaled picture too.
    for (int width : {1, 2, 3}) {
        SCOPED_TRACE(::testing::Message() << "pen width " << width);
        std::vector<QImage> pictures;
        for (const auto& points : same) {
            Canvas canvas(40, 40);
            canvas.setPenWidth(width);
            canvas.setPenColor(clRed);
            canvas.MoveTo(points[0].x(), points[0].y());
            for (std::size_t k = 1; k < points.size(); ++k)
                canvas.LineTo(points[k].x(), points[k].y());
            pictures.push_back(canvas.render(width == 3 ? 1.5 : 1));
        }
        EXPECT_EQ(pictures[0], pictures[1]);
        EXPECT_EQ(pictures[0], pictures[2]);
    }
}

// A stroke worked out ahead is drawn as MoveTo and LineTo through its points, and LineTo goes
// on with it as with them: the same operations and pen position.
TEST(Canvas, AStrokeWorkedOutAheadIsThePolylineOfItsPoints) {
    // The radius grows from 50 to about 125 over nearly eight turns, staying inside the 400 by 400
    // canvas. Neighbouring points are about one or two pixels apart, so rounding yields repeated
    // points and runs within one column as well as plain slanted lines.
    std::vector<QPoint> spiral;
    for (int i = 0; i < 3000; ++i)
        spiral.emplace_back(
            static_cast<int>(std::lround(200 + (50 + i / 40.0) * std::cos(i / 60.0))),
            static_cast<int>(std::lround(200 + (50 + i / 40.0) * std::sin(i / 60.0))));
    const std::vector<std::vector<QPoint>> cases = {
        spiral, {{10, 10}, {10, 30}, {10, 15}}, {{5, 5}}, {{5, 5}, {5, 5}}, {}};
    for (const std::vector<QPoint>& points : cases) {
        Canvas drawn(400, 400), ahead(400, 400);
        // Both canvases get the same short stroke first, which leaves the pen at (3, 1). A
        // polyline without points must then leave it there, and what follows has to continue from
        // that place.
        for (Canvas* c : {&drawn, &ahead}) {
            c->setPenWidth(2);
            c->MoveTo(1, 1);
            c->LineTo(3, 1);
        }
        if (!points.empty()) { // MoveTo and LineTo, as a Polyline is defined
            drawn.MoveTo(points[0].x(), points[0].y());
            for (std::size_t k = 1; k < points.size(); ++k)
                drawn.LineTo(points[k].x(), points[k].y());
        }
        ahead.Polyline(Canvas::Stroke(PointList(points)));
        EXPECT_EQ(drawn.penPos(), ahead.penPos());
        for (Canvas* c : {&drawn, &ahead}) {
            // Going on within the last point's column tests the state a stroke leaves behind:
            // after (10, 15) the line runs to (10, 390) in the same column. The next LineTo then
            // leaves that column.
            c->LineTo(c->penPos().x(), 390); // in the last point's column
            c->LineTo(390, 390);
        }
        // This has to stop the test on failure, because the loop below uses one index for both
        // lists.
        ASSERT_EQ(drawn.operations().size(), ahead.operations().size()) << points.size();
        for (std::size_t k = 0; k < drawn.operations().size(); ++k)
            EXPECT_TRUE(drawn.operations()[k].points == ahead.operations()[k].points)
                << points.size() << " " << k;
    }
}

TEST(Canvas, LineToTheCurrentPositionDrawsNothing) {
    Canvas a(20, 20), b(20, 20);
    for (Canvas* c : {&a, &b}) {
        c->setPenWidth(2);
        c->setPenColor(clBlue);
        c->MoveTo(2, 2);
    }
    a.LineTo(10, 10);
    a.LineTo(15, 4);
    // Canvas b repeats two of its LineTo calls with the pen already there. The pictures are equal
    // only if those calls leave no mark, even with a pen two pixels wide.
    b.LineTo(10, 10);
    b.LineTo(10, 10);
    b.LineTo(15, 4);
    b.LineTo(15, 4);
    EXPECT_EQ(a.bitmap(), b.bitmap());
}

} // namespace

namespace {

// Compact labels are normalised whatever rounding the logarithm and the power brought: never
// "10·10ⁿ", never "0.99·10ⁿ".
TEST(CompactLabels, PowersOfTenAreOneTimesThemselves) {
    // 9.9996e8 has the mantissa 9.9996, which rounds to 10 and must carry over into the exponent
    // as 1·10⁹. The exact powers of ten catch a logarithm that comes out slightly below or above
    // the whole number.
    const std::pair<double, const char*> rows[] = {
        {1e307, "1·10³⁰⁷"}, {1e308, "1·10³⁰⁸"},  {1.2e308, "1.2·10³⁰⁸"}, {1e9, "1·10⁹"},
        {2e9, "2·10⁹"},     {9.9996e8, "1·10⁹"}, {1e15, "1·10¹⁵"},       {1e6, "1·10⁶"}};
    for (const auto& [value, text] : rows) {
        SCOPED_TRACE(value);
        // The expected texts hold a middle dot and superscript digits, so they are decoded
        // explicitly as UTF-8.
        EXPECT_EQ(compactNumber(value), QString::fromUtf8(text));
    }
}

} // namespace
