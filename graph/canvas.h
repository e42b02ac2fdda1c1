// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colors.h"
#include "point_list.h"

#include <QImage>
#include <QPoint>
#include <QString>

class QPainter;

#include <array>
#include <span>
#include <vector>

// A drawing surface in the manner of a classic component canvas: a bitmap of width × height
// design pixels, plus the state kept between calls (pen colour and width, brush colour, font
// colour, pen position). It is the only code of the program that knows QPainter.
//
// Drawing rules. Pixel (x, y) is the unit square from (x, y) to (x + 1, y + 1), y downwards.
// - Rectangle(x1, y1, x2, y2) fills [x1, x2) × [y1, y2) with the brush and outlines it with
//   the pen, the outline lying on the rectangle's outermost pixels (right and bottom
//   coordinates exclusive).
// - Consecutive LineTo calls draw one stroke: the polyline through the centres of the pixels
//   they name. It ends at MoveTo, at a change of the pen, at any other drawing operation, and
//   when bitmap() or render() is read. A LineTo to the current pen position draws nothing.
// - With pen width 1, a stroke (and Line) covers the pixels of the Bresenham paths between
//   its points, both end pixels of each included. No antialiasing.
// - With a pen of width w > 1, a stroke covers every pixel whose centre lies at a distance
//   d < w / 2 + 1/2 from the polyline, by the fraction min(1, w / 2 + 1/2 - d) of the pen
//   colour over what lies below: an antialiased line with round ends and joins.
// Both stroke rules depend only on the polyline as a set of points, so the canvas may drop
// points that do not change that set: it keeps at most four points (entry, lowest,
// highest, exit) of each run of consecutive points in one pixel column.
// - TextOut(x, y, text) fills the text's cell, the text's advance width by the font's height
//   with its top left corner at (x, y), with the brush, then writes the text in the font
//   colour with its top at y; the pen position stays. The font is the application's default face at
//   a pixel size of kFontPixelSize design pixels.
// - clDefault draws black.
// - A stroke with a pen style other than Solid, Ellipse and ArrowHead are drawn with
//   antialiasing along their exact outlines (see below); they leave the rules above untouched.
//
// The canvas keeps what it drew as a list of operations, so the same drawing can be produced
// at any scale: bitmap() is the drawing at scale 1, one bitmap pixel per design pixel;
// render(s) draws it s device pixels per design pixel, for a sharp picture on any screen.
class Canvas {
public:
    static constexpr int kFontPixelSize = 12;

    // How a stroke is drawn: solid, or broken into dashes, dots or both.
    enum class PenStyle { Solid, Dash, Dot, DashDot };
    struct Pen {
        TColor color = clBlack;
        int width = 1;
        PenStyle style = PenStyle::Solid;
    };
    enum class Kind { Rectangle, Polyline, Text, Ellipse, ArrowHead };
    // One drawing operation with the settings the canvas had when it was called.
    struct Op {
        Kind kind;
        Pen pen;
        TColor brush;
        TColor font;
        PointList points; // rectangle corners, the polyline, or the text's top left
        QString text;
        bool bold = false; // of a text
    };

    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    TColor penColor() const { return pen_.color; }
    int penWidth() const { return pen_.width; }
    TColor brushColor() const { return brush_; }
    TColor fontColor() const { return font_; }
    QPoint penPos() const { return pos_; }
    void setPenColor(TColor color);
    void setPenWidth(int width);
    void setBrushColor(TColor color) { brush_ = color; }
    void setFontColor(TColor color) { font_ = color; }

    void Rectangle(int x1, int y1, int x2, int y2);
    void Line(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // MoveTo the first point, then LineTo each of the others in turn.
    void Polyline(std::span<const QPoint> points);
    void Polyline(const PointList& points);
    class Stroke;
    // The Polyline of the points `stroke` was worked out from.
    void Polyline(Stroke&& stroke);
    void TextOut(int x, int y, const QString& text);

    // The drawing at scale 1: width × height pixels.
    const QImage& bitmap();
    // The drawing at `scale` device pixels per design pixel; the image's device pixel ratio
    // is left at 1.
    QImage render(double scale);
    // What the drawing is made of, in the order drawn since the last rectangle over the whole
    // bitmap. A stroke joins the list when it ends.
    std::span<const Op> operations() const { return ops_; }

    PenStyle penStyle() const { return pen_.style; }
    // A stroke drawn with a style other than Solid is the polyline through the centres of its
    // pixels, the pen's width wide with flat ends, broken into dashes that are laid along it
    // from its first point (in design pixels: Dash 6 on, 4 off; Dot 2 on, 3 off; DashDot
    // 6 on, 3 off, 2 on, 3 off).
    void setPenStyle(PenStyle style);
    // The ellipse inscribed in [x1, x2) × [y1, y2), filled with the brush and outlined with
    // the pen inside that box.
    void Ellipse(int x1, int y1, int x2, int y2);
    // A filled arrowhead in the pen colour, 10 pixels long and 9 wide, its tip on the centre
    // of pixel (x2, y2), pointing away from (x1, y1). Nothing when the two points are one.
    void ArrowHead(int x1, int y1, int x2, int y2);

    // Text is written in the bold face of the font from here on, or in the regular one again.
    // The plot routines write regular text only.
    void setFontBold(bool bold) { bold_ = bold; }
    bool fontBold() const { return bold_; }
    // Draws the whole drawing of `other` over this one, moved by (dx, dy), each operation as
    // it is in `other`.
    void drawCanvas(Canvas& other, int dx, int dy);

    // The text cell of TextOut at scale 1, in the face set: the advance width of a text and
    // the font's height.
    int textWidth(const QString& text) const;
    int textHeight() const;
    // The text, cut at its end with "…" where it is wider than `width` pixels at scale 1.
    QString elidedText(const QString& text, int width) const;

    // Draws the whole drawing with `painter`, one unit per design pixel, as outlines and
    // text rather than pixels: the same picture for an SVG generator, a printer or any other
    // paint device. The caller sets the painter's transform.
    void replay(QPainter& painter);

private:
    void endStroke();
    void paint(QImage& image, double scale, std::size_t from) const;
    // The points that stand for the run of points in the last point's column: its entry,
    // lowest, highest and exit, `count` of them; none when no stroke is drawn.
    struct ColumnRun {
        std::array<QPoint, 4> points{};
        int count = 0;
        int low = 0; // the smallest and largest y of the run
        int high = 0;
    };
    // LineTo from `pos` to `to` on the stroke and its last column's run.
    static void lineTo(PointList& stroke, ColumnRun& column, QPoint& pos, QPoint to);

    int width_;
    int height_;
    Pen pen_;
    TColor brush_ = clWhite;
    TColor font_ = clBlack;
    bool bold_ = false;
    QPoint pos_;
    std::vector<Op> ops_;
    PointList stroke_; // the stroke that LineTo is drawing, up to the last point's column
    ColumnRun column_;
    QImage bitmap_;           // null until bitmap() is first read
    std::size_t painted_ = 0; // ops_ already painted on bitmap_
};

// The stroke of a Polyline worked out ahead, on any thread: a long orbit's strokes are found
// side by side, then drawn in their order.
class Canvas::Stroke {
public:
    explicit Stroke(const PointList& points);
    explicit Stroke(std::span<const QPoint> points);

private:
    friend class Canvas;
    template <typename Points> void take(const Points& points);
    QPoint first_;
    bool empty_ = true;
    PointList stroke_;   // as Canvas::stroke_ after the Polyline
    ColumnRun column_{}; // as Canvas::column_
    QPoint pos_;         // the pen position after it
};
