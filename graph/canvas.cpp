// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"

#include "wide_stroke.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// Records drawing calls as a list of operations and paints them only when a result is wanted: the
// bitmap at scale 1, an image at another scale, or a replay on a painter. Lines gather point by
// point in an open stroke, reduced column by column, and become one operation when the stroke
// ends. Each operation carries the pen, brush and font colours in force when it was recorded, so
// whatever would change the pen or add another operation has to end the stroke first. The bitmap
// is kept and only operations it does not show yet are painted onto it; other scales are painted
// from the first operation. Solid lines, rectangles and text are put on whole device pixels in
// images, while replay draws everything as outlines.
QColor toQColor(TColor color) {
    if (color == clDefault)
        return Qt::black;
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

// The device pixels [first, last) that the design pixels [a, b) cover at `scale`: never
// fewer than one, so a one-pixel line stays visible at every scale.
std::pair<int, int> deviceSpan(int a, int b, double scale) {
    // Both edges are rounded the same way, so neighbouring cells meet without a gap: at scale 1.5,
    // [1, 2) becomes [2, 3) and [2, 3) becomes [3, 5).
    const int first = static_cast<int>(std::lround(a * scale));
    int last = static_cast<int>(std::lround(b * scale));
    // At scale 0.25, [2, 3) rounds to 1 and 1, and is widened to [1, 2).
    if (last <= first)
        last = first + 1;
    return {first, last};
}

// Fills the design cells [x1, x2) × [y1, y2).
void fillCells(QPainter& painter, int x1, int y1, int x2, int y2, double scale,
               const QColor& color) {
    // An empty range has to stop here, since deviceSpan would widen it to one pixel.
    if (x2 <= x1 || y2 <= y1)
        return;
    const auto [left, right] = deviceSpan(x1, x2, scale);
    const auto [top, bottom] = deviceSpan(y1, y2, scale);
    painter.fillRect(QRect(left, top, right - left, bottom - top), color);
}

// The Bresenham path from (x1, y1) to (x2, y2), both ends included, one cell at a time;
// straight runs are filled at once.
void thinLine(QPainter& painter, QPoint a, QPoint b, double scale, const QColor& color) {
    // The ends may come in either order; the + 1 makes the far end inclusive, as fillCells leaves
    // its upper bounds out.
    if (a.y() == b.y() || a.x() == b.x()) {
        fillCells(painter, std::min(a.x(), b.x()), std::min(a.y(), b.y()),
                  std::max(a.x(), b.x()) + 1, std::max(a.y(), b.y()) + 1, scale, color);
        return;
    }
    const int dx = std::abs(b.x() - a.x());
    const int dy = -std::abs(b.y() - a.y());
    const int sx = a.x() < b.x() ? 1 : -1;
    const int sy = a.y() < b.y() ? 1 : -1;
    // dy is kept negative, so one error term serves both directions. From (0, 0) to (3, 1) it
    // starts at 3 - 1 = 2 and the path fills (0, 0), (1, 0), (2, 1) and (3, 1).
    int error = dx + dy;
    int x = a.x();
    int y = a.y();
    for (;;) {
        fillCells(painter, x, y, x + 1, y + 1, scale, color);
        if (x == b.x() && y == b.y())
            break;
        // Both tests use the error from before the step, so x and y may both advance, which makes
        // a diagonal step.
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y += sy;
        }
    }
}

QFont canvasFont(double scale, bool bold = false) {
    QFont font(QGuiApplication::font().family());
    // Sized in pixels, so the text does not depend on the resolution of the target; Qt accepts no
    // pixel size below 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(Canvas::kFontPixelSize * scale))));
    font.setBold(bold);
    return font;
}

// Design cells [x1, x2) × [y1, y2) of one colour.
struct Cells {
    int x1, y1, x2, y2;
    QColor color;
};

// What a Rectangle fills, in order: its box with the brush, then the four sides of the
// outline with the pen; nothing for an empty box.
std::vector<Cells> rectangleCells(const Canvas::Op& op) {
    const QPoint a = op.points[0];
    const QPoint b = op.points[1];
    if (b.x() <= a.x() || b.y() <= a.y())
        return {};
    // The outline stays inside the box: a pen of 5 on a box 10 wide and 2 high is cut to 2, which
    // covers the box entirely.
    const int w = std::min({op.pen.width, b.x() - a.x(), b.y() - a.y()});
    const QColor pen = toQColor(op.pen.color);
    return {{a.x(), a.y(), b.x(), b.y(), toQColor(op.brush)},
            {a.x(), a.y(), b.x(), a.y() + w, pen},
            {a.x(), b.y() - w, b.x(), b.y(), pen},
            {a.x(), a.y(), a.x() + w, b.y(), pen},
            {b.x() - w, a.y(), b.x(), b.y(), pen}};
}

// The dashes of a pen style, on and off in turn, in design pixels.
QList<qreal> dashesOf(Canvas::PenStyle style) {
    switch (style) {
    case Canvas::PenStyle::Dash:
        return {6, 4};
    case Canvas::PenStyle::Dot:
        return {2, 3};
    case Canvas::PenStyle::DashDot:
        return {6, 3, 2, 3};
    case Canvas::PenStyle::Solid:
        break;
    }
    return {};
}

QPen vectorPen(const Canvas::Pen& pen) {
    QPen result(toQColor(pen.color), pen.width);
    if (pen.style != Canvas::PenStyle::Solid) {
        // Qt counts dashes in pen widths.
        QList<qreal> dashes = dashesOf(pen.style);
        // A Dash pen of width 2 gets {3, 2}, which Qt multiplies by the width again to give 6 on
        // and 4 off.
        for (qreal& d : dashes)
            d /= pen.width;
        result.setDashPattern(dashes);
        // Other caps would lengthen each dash into the gap after it.
        result.setCapStyle(Qt::FlatCap);
        result.setJoinStyle(Qt::RoundJoin);
    } else if (pen.width == 1) {
        // A square end covers the end pixel, as the Bresenham path does.
        result.setCapStyle(Qt::SquareCap);
        result.setJoinStyle(Qt::MiterJoin);
    } else {
        result.setCapStyle(Qt::RoundCap);
        result.setJoinStyle(Qt::RoundJoin);
    }
    return result;
}

// A recorded point names a pixel by its top left corner; an outline has to run through the pixel's
// middle to cover the same cells as the bitmap's lines.
QPointF centreOf(QPoint p) {
    return {p.x() + 0.5, p.y() + 0.5};
}

// One operation as outlines and text, one unit per design pixel, with the painter's font.
void drawVector(QPainter& painter, const Canvas::Op& op) {
    using Kind = Canvas::Kind;
    const QColor pen = toQColor(op.pen.color);
    switch (op.kind) {
    case Kind::Rectangle:
        for (const Cells& c : rectangleCells(op))
            painter.fillRect(QRectF(QPointF(c.x1, c.y1), QPointF(c.x2, c.y2)), c.color);
        break;
    case Kind::Polyline: {
        QPolygonF line;
        for (const QPoint p : op.points)
            line << centreOf(p);
        painter.setPen(vectorPen(op.pen));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line);
        break;
    }
    case Kind::Text: {
        // The painter's font is put back at the end, because the next text starts from it.
        const QFont regular = painter.font();
        if (op.bold) {
            QFont bold = regular;
            bold.setBold(true);
            painter.setFont(bold);
        }
        const QFontMetricsF metrics = painter.fontMetrics();
        const QPointF topLeft = op.points[0];
        painter.fillRect(
            QRectF(topLeft, QSizeF(metrics.horizontalAdvance(op.text), metrics.height())),
            toQColor(op.brush));
        painter.setPen(toQColor(op.font));
        // drawText places the baseline, while the operation holds the top of the text, hence the
        // ascent.
        painter.drawText(topLeft + QPointF(0, metrics.ascent()), op.text);
        painter.setFont(regular);
        break;
    }
    case Kind::Ellipse: {
        const double w = op.pen.width;
        const QRectF box(op.points[0], op.points[1]);
        QPen outline = vectorPen(op.pen);
        outline.setCapStyle(Qt::FlatCap);
        painter.setPen(outline);
        painter.setBrush(toQColor(op.brush));
        // The pen straddles the path it draws, so the path is moved in by half its width and the
        // outline's outer edge touches the box.
        painter.drawEllipse(box.adjusted(w / 2, w / 2, -w / 2, -w / 2));
        break;
    }
    case Kind::ArrowHead: {
        const QPointF from = centreOf(op.points[0]);
        const QPointF tip = centreOf(op.points[1]);
        const QPointF d = tip - from;
        const double length = std::hypot(d.x(), d.y());
        // Two equal points give no direction, and the division below needs a length.
        if (length == 0)
            break;
        const QPointF along = d / length;
        const QPointF across(-along.y(), along.x());
        // The head is 10 long and 9 wide whatever the pen's width. Pointing right with its tip at
        // x = 20.5, it has its base at x = 10.5, with corners 4.5 to either side.
        const QPointF base = tip - 10 * along;
        painter.setPen(Qt::NoPen);
        painter.setBrush(pen);
        painter.drawPolygon(QPolygonF{tip, base + 4.5 * across, base - 4.5 * across});
        break;
    }
    }
}

// Operations drawn as outlines on every target, the bitmap included.
bool isSmooth(const Canvas::Op& op) {
    return op.kind == Canvas::Kind::Ellipse || op.kind == Canvas::Kind::ArrowHead ||
           (op.kind == Canvas::Kind::Polyline && op.pen.style != Canvas::PenStyle::Solid);
}

// A polyline of the wide pen (wide_stroke.h).
bool isWideStroke(const Canvas::Op& op) {
    // paint relies on this agreeing with its own choice of branch: a polyline that is not smooth
    // and not of width 1 is counted as wide.
    return op.kind == Canvas::Kind::Polyline && op.pen.width != 1 && !isSmooth(op);
}

} // namespace

Canvas::Canvas(int width, int height) : width_(width), height_(height) {}

// The open stroke is recorded with the pen as it is when the stroke ends, so it has to end before
// the colour changes. The position stays, and a following LineTo goes on from there in the new
// colour.
void Canvas::setPenColor(TColor color) {
    if (color != pen_.color)
        endStroke();
    pen_.color = color;
}

void Canvas::setPenWidth(int width) {
    if (width != pen_.width)
        endStroke();
    // A width of at least 1 also keeps the division of the dashes in vectorPen defined.
    pen_.width = std::max(1, width);
}

// Turns the open stroke, with the column still held back, into one operation. Fewer than two
// points draw nothing, so a MoveTo alone leaves no trace. Calling it with no stroke open does no
// harm, and every reader of ops_ calls it first so that the last line is not missed.
void Canvas::endStroke() {
    if (stroke_.size() + static_cast<std::size_t>(column_.count) >= 2) {
        for (int i = 0; i < column_.count; ++i)
            stroke_.push_back(column_.points[i]);
        stroke_.shrink_to_fit();
        ops_.push_back(Op{Kind::Polyline, pen_, brush_, font_, std::move(stroke_), {}});
    }
    // The points may just have been moved away; clearing gives the list a known state again.
    stroke_.clear();
    column_.count = 0;
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    endStroke();
    // A rectangle over the whole bitmap hides everything drawn before it.
    if (x1 <= 0 && y1 <= 0 && x2 >= width_ && y2 >= height_) {
        // Starting again from 0 makes the bitmap take the new rectangle, which covers its old
        // pixels. It also keeps the list from growing when the same canvas is redrawn again and
        // again.
        ops_.clear();
        painted_ = 0;
    }
    ops_.push_back(Op{Kind::Rectangle, pen_, brush_, font_, {QPoint(x1, y1), QPoint(x2, y2)}, {}});
}

void Canvas::Line(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
    endStroke();
}

void Canvas::MoveTo(int x, int y) {
    endStroke();
    pos_ = QPoint(x, y);
}

// A run of points in one column covers the same set as its entry, lowest, highest and exit
// points in that order: the column's interval, entered and left where the run was. The run
// joins the stroke when the next column begins.
inline void Canvas::lineTo(PointList& stroke, ColumnRun& column, QPoint& pos, QPoint to) {
    // A repeated point adds nothing; if it is the first after a MoveTo, the stroke stays empty.
    if (to == pos)
        return;
    // The first step of a stroke opens the column at the position it starts from, so that point is
    // recorded too.
    if (column.count == 0) {
        column.points[0] = pos;
        column.count = 1;
        column.low = column.high = pos.y();
    }
    pos = to;
    if (to.x() != column.points[0].x()) {
        // The finished column is passed on whole, and the new point becomes the entry of the next
        // one.
        for (int i = 0; i < column.count; ++i)
            stroke.push_back(column.points[i]);
        column.points[0] = to;
        column.count = 1;
        column.low = column.high = to.y();
        return;
    }
    column.low = std::min(column.low, to.y());
    column.high = std::max(column.high, to.y());
    // The entry point stays and the others are worked out afresh at each step, leaving out
    // neighbours that are equal. For y = 10, 14, 7, 12 the column ends as 10, 7, 14, 12, and
    // however many points follow it never holds more than four.
    column.count = 1;
    for (const QPoint p : {QPoint(to.x(), column.low), QPoint(to.x(), column.high), to})
        if (column.points[column.count - 1] != p)
            column.points[column.count++] = p;
}

void Canvas::LineTo(int x, int y) {
    lineTo(stroke_, column_, pos_, QPoint(x, y));
}

void Canvas::Polyline(std::span<const QPoint> points) {
    Polyline(Stroke(points));
}

void Canvas::Polyline(const PointList& points) {
    Polyline(Stroke(points));
}

// Reduces the points as repeated LineTo calls would, but into the stroke's own state, without
// touching a canvas. An empty list leaves empty_ set.
template <typename Points> void Canvas::Stroke::take(const Points& points) {
    if (points.empty())
        return;
    empty_ = false;
    auto p = points.begin();
    first_ = pos_ = *p;
    for (++p; p != points.end(); ++p)
        lineTo(stroke_, column_, pos_, *p);
}

Canvas::Stroke::Stroke(const PointList& points) {
    take(points);
}

Canvas::Stroke::Stroke(std::span<const QPoint> points) {
    take(points);
}

// Takes over a stroke that is already reduced. It is left open, so a following LineTo continues it
// and the pen in force when it ends draws it. An empty one changes nothing, not even the position.
void Canvas::Polyline(Stroke&& stroke) {
    if (stroke.empty_)
        return;
    // This has to come first: it ends the canvas's own open stroke, which the assignments below
    // would otherwise overwrite.
    MoveTo(stroke.first_.x(), stroke.first_.y());
    stroke_ = std::move(stroke.stroke_);
    column_ = stroke.column_;
    pos_ = stroke.pos_;
}

void Canvas::TextOut(int x, int y, const QString& text) {
    endStroke();
    ops_.push_back(Op{Kind::Text, pen_, brush_, font_, {QPoint(x, y)}, text, bold_});
}

// Ends the open stroke, so a LineTo after this call starts a new operation at the same position.
const QImage& Canvas::bitmap() {
    endStroke();
    // Made when first read: a window that shows the drawing at another scale never needs it.
    if (bitmap_.isNull()) {
        bitmap_ = QImage(width_, height_, QImage::Format_RGB32);
        bitmap_.fill(Qt::white);
        painted_ = 0;
    }
    // With 5 operations painted and 7 recorded, only the last two are drawn, over what is already
    // there.
    if (painted_ < ops_.size()) {
        paint(bitmap_, 1, painted_);
        painted_ = ops_.size();
    }
    return bitmap_;
}

QImage Canvas::render(double scale) {
    if (scale == 1)
        return bitmap();
    endStroke();
    // Rounded up so that a part of a pixel at the right or lower edge is kept: 301 at scale 1.5
    // gives 452.
    QImage image(static_cast<int>(std::ceil(width_ * scale)),
                 static_cast<int>(std::ceil(height_ * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    paint(image, scale, 0);
    return image;
}

// Paints the operations from index `from` on, without clearing the image; the caller fills the
// background or leaves the earlier drawing.
void Canvas::paint(QImage& image, double scale, std::size_t from) const {
    QPainter painter(&image);
    const QFont font = canvasFont(scale);
    const QFontMetrics metrics(font);
    painter.setFont(font);
    // Made at the first bold text: loading a face costs a plot without one its time.
    std::optional<QFont> boldFont;
    std::optional<QFontMetrics> boldMetrics;
    for (std::size_t i = from; i < ops_.size(); ++i) {
        const Op& op = ops_[i];
        if (isSmooth(op)) {
            // The scaling and smoothing are for this operation alone; the cases below compute
            // device pixels themselves.
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(scale, scale);
            drawVector(painter, op);
            painter.restore();
            continue;
        }
        const QColor pen = toQColor(op.pen.color);
        switch (op.kind) {
        case Kind::Rectangle:
            for (const Cells& c : rectangleCells(op))
                fillCells(painter, c.x1, c.y1, c.x2, c.y2, scale, c.color);
            break;
        case Kind::Polyline:
            if (op.pen.width == 1) {
                // endStroke records no polyline with fewer than two points, so reading the first
                // one needs no check.
                auto next = op.points.begin();
                for (QPoint last = *next++; next != op.points.end(); last = *next++)
                    thinLine(painter, last, *next, scale, pen);
            } else {
                // The strokes write pixels themselves; the painter must not be active meanwhile.
                // Wide strokes that follow one another are drawn together (wideStrokes).
                std::vector<WideStroke> strokes;
                // The operation at i is itself a wide stroke, so at least one is collected. The
                // pointers into ops_ hold because the list does not change while painting.
                std::size_t last = i;
                for (; last < ops_.size() && isWideStroke(ops_[last]); ++last)
                    strokes.push_back({&ops_[last].points,
                                       static_cast<double>(ops_[last].pen.width),
                                       toQColor(ops_[last].pen.color)});
                painter.end();
                wideStrokes(image, strokes, scale);
                painter.begin(&image);
                // A painter begun anew has lost its settings, and the texts that follow expect the
                // regular font.
                painter.setFont(font);
                // The loop adds one: after strokes 4, 5 and 6, last is 7, i becomes 6 and the
                // painting goes on at 7.
                i = last - 1;
            }
            break;
        // Already drawn by the smooth branch above; listed so that the switch names every kind.
        case Kind::Ellipse:
        case Kind::ArrowHead:
            break;
        case Kind::Text: {
            const int left = static_cast<int>(std::lround(op.points[0].x() * scale));
            const int top = static_cast<int>(std::lround(op.points[0].y() * scale));
            if (op.bold && !boldFont) {
                boldFont = canvasFont(scale, true);
                boldMetrics.emplace(*boldFont);
            }
            const QFontMetrics& face = op.bold ? *boldMetrics : metrics;
            if (op.bold)
                painter.setFont(*boldFont);
            // The text's cell is filled with the brush colour first, so a label hides the lines
            // beneath it.
            painter.fillRect(QRect(left, top, face.horizontalAdvance(op.text), face.height()),
                             toQColor(op.brush));
            painter.setPen(toQColor(op.font));
            painter.drawText(QPoint(left, top + face.ascent()), op.text);
            if (op.bold)
                painter.setFont(font);
            break;
        }
        }
    }
}

// Ends the open stroke before a change, for the reason setPenColor does: a stroke has a single
// style.
void Canvas::setPenStyle(PenStyle style) {
    if (style != pen_.style)
        endStroke();
    pen_.style = style;
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    endStroke();
    ops_.push_back(Op{Kind::Ellipse, pen_, brush_, font_, {QPoint(x1, y1), QPoint(x2, y2)}, {}});
}

void Canvas::ArrowHead(int x1, int y1, int x2, int y2) {
    endStroke();
    ops_.push_back(Op{Kind::ArrowHead, pen_, brush_, font_, {QPoint(x1, y1), QPoint(x2, y2)}, {}});
}

// Measured at scale 1 with the weight now set, the same font and whole-pixel metrics that paint
// uses for the bitmap. At other scales the font size is rounded, so widths need not grow exactly
// in proportion.
int Canvas::textWidth(const QString& text) const {
    return QFontMetrics(canvasFont(1, bold_)).horizontalAdvance(text);
}

int Canvas::textHeight() const {
    return QFontMetrics(canvasFont(1, bold_)).height();
}

QString Canvas::elidedText(const QString& text, int width) const {
    // A negative width, as when a margin exceeds the room there is, is taken as 0.
    return QFontMetrics(canvasFont(1, bold_)).elidedText(text, Qt::ElideRight, std::max(0, width));
}

void Canvas::drawCanvas(Canvas& other, int dx, int dy) {
    endStroke();
    // The other canvas's open stroke would otherwise be missing from the copy.
    other.endStroke();
    const QPoint shift(dx, dy);
    // Each operation is copied before it is shifted, so the other canvas keeps its drawing. The
    // copies carry their own pens and colours, and this canvas's settings stay as they are.
    for (Op op : other.ops_) {
        op.points = op.points.shifted(shift);
        ops_.push_back(std::move(op));
    }
}

// Draws in design pixels and leaves position and scale to the transformation the caller has set on
// the painter. That is why the font is taken at scale 1 here.
void Canvas::replay(QPainter& painter) {
    endStroke();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(canvasFont(1));
    for (const Op& op : ops_)
        drawVector(painter, op);
    painter.restore();
}
