#include "canvas.h"

#include "wide_stroke.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

QColor toQColor(TColor color) {
    if (color == clDefault)
        return Qt::black;
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

// The device pixels [first, last) that the design pixels [a, b) cover at `scale`: never
// fewer than one, so a one-pixel line stays visible at every scale.
std::pair<int, int> deviceSpan(int a, int b, double scale) {
    const int first = static_cast<int>(std::lround(a * scale));
    int last = static_cast<int>(std::lround(b * scale));
    if (last <= first)
        last = first + 1;
    return {first, last};
}

// Fills the design cells [x1, x2) × [y1, y2).
void fillCells(QPainter& painter, int x1, int y1, int x2, int y2, double scale,
               const QColor& color) {
    if (x2 <= x1 || y2 <= y1)
        return;
    const auto [left, right] = deviceSpan(x1, x2, scale);
    const auto [top, bottom] = deviceSpan(y1, y2, scale);
    painter.fillRect(QRect(left, top, right - left, bottom - top), color);
}

// The Bresenham path from (x1, y1) to (x2, y2), both ends included, one cell at a time;
// straight runs are filled at once.
void thinLine(QPainter& painter, QPoint a, QPoint b, double scale, const QColor& color) {
    if (a.y() == b.y() || a.x() == b.x()) {
        fillCells(painter, std::min(a.x(), b.x()), std::min(a.y(), b.y()),
                  std::max(a.x(), b.x()) + 1, std::max(a.y(), b.y()) + 1, scale, color);
        return;
    }
    const int dx = std::abs(b.x() - a.x());
    const int dy = -std::abs(b.y() - a.y());
    const int sx = a.x() < b.x() ? 1 : -1;
    const int sy = a.y() < b.y() ? 1 : -1;
    int error = dx + dy;
    int x = a.x();
    int y = a.y();
    for (;;) {
        fillCells(painter, x, y, x + 1, y + 1, scale, color);
        if (x == b.x() && y == b.y())
            break;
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

QFont canvasFont(double scale) {
    QFont font(QGuiApplication::font().family());
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(Canvas::kFontPixelSize * scale))));
    return font;
}

} // namespace

Canvas::Canvas(int width, int height) : width_(width), height_(height) {}

void Canvas::setPenColor(TColor color) {
    if (color != pen_.color)
        endStroke();
    pen_.color = color;
}

void Canvas::setPenWidth(int width) {
    if (width != pen_.width)
        endStroke();
    pen_.width = std::max(1, width);
}

void Canvas::endStroke() {
    if (stroke_.size() >= 2)
        ops_.push_back(Op{Kind::Polyline, pen_, brush_, font_, std::move(stroke_), {}});
    stroke_.clear();
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    endStroke();
    // A rectangle over the whole bitmap hides everything drawn before it.
    if (x1 <= 0 && y1 <= 0 && x2 >= width_ && y2 >= height_) {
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

void Canvas::LineTo(int x, int y) {
    const QPoint to(x, y);
    if (to == pos_)
        return;
    if (stroke_.empty()) {
        stroke_.push_back(pos_);
        columnRun_ = 0;
        columnLow_ = columnHigh_ = pos_.y();
    }
    addStrokePoint(to);
    pos_ = to;
}

// A run of points in one column covers the same set as its entry, lowest, highest and exit
// points in that order: the column's interval, entered and left where the run was.
void Canvas::addStrokePoint(QPoint point) {
    if (point.x() != stroke_.back().x()) {
        columnRun_ = stroke_.size();
        columnLow_ = columnHigh_ = point.y();
        stroke_.push_back(point);
        return;
    }
    columnLow_ = std::min(columnLow_, point.y());
    columnHigh_ = std::max(columnHigh_, point.y());
    stroke_.resize(columnRun_ + 1);
    for (const QPoint p : {QPoint(point.x(), columnLow_), QPoint(point.x(), columnHigh_), point})
        if (stroke_.back() != p)
            stroke_.push_back(p);
}

void Canvas::TextOut(int x, int y, const QString& text) {
    endStroke();
    ops_.push_back(Op{Kind::Text, pen_, brush_, font_, {QPoint(x, y)}, text});
}

const QImage& Canvas::bitmap() {
    endStroke();
    // Made when first read: a window that shows the drawing at another scale never needs it.
    if (bitmap_.isNull()) {
        bitmap_ = QImage(width_, height_, QImage::Format_RGB32);
        bitmap_.fill(Qt::white);
        painted_ = 0;
    }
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
    QImage image(static_cast<int>(std::ceil(width_ * scale)),
                 static_cast<int>(std::ceil(height_ * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    paint(image, scale, 0);
    return image;
}

void Canvas::paint(QImage& image, double scale, std::size_t from) const {
    QPainter painter(&image);
    const QFont font = canvasFont(scale);
    const QFontMetrics metrics(font);
    painter.setFont(font);
    for (std::size_t i = from; i < ops_.size(); ++i) {
        const Op& op = ops_[i];
        const QColor pen = toQColor(op.pen.color);
        switch (op.kind) {
        case Kind::Rectangle: {
            const QPoint a = op.points[0];
            const QPoint b = op.points[1];
            if (b.x() <= a.x() || b.y() <= a.y())
                break;
            const int w = std::min({op.pen.width, b.x() - a.x(), b.y() - a.y()});
            fillCells(painter, a.x(), a.y(), b.x(), b.y(), scale, toQColor(op.brush));
            fillCells(painter, a.x(), a.y(), b.x(), a.y() + w, scale, pen);
            fillCells(painter, a.x(), b.y() - w, b.x(), b.y(), scale, pen);
            fillCells(painter, a.x(), a.y(), a.x() + w, b.y(), scale, pen);
            fillCells(painter, b.x() - w, a.y(), b.x(), b.y(), scale, pen);
            break;
        }
        case Kind::Polyline:
            if (op.pen.width == 1) {
                for (std::size_t k = 1; k < op.points.size(); ++k)
                    thinLine(painter, op.points[k - 1], op.points[k], scale, pen);
            } else {
                // The stroke writes pixels itself; the painter must not be active meanwhile.
                painter.end();
                wideStroke(image, op.points, op.pen.width, scale, pen);
                painter.begin(&image);
                painter.setFont(font);
            }
            break;
        case Kind::Text: {
            const int left = static_cast<int>(std::lround(op.points[0].x() * scale));
            const int top = static_cast<int>(std::lround(op.points[0].y() * scale));
            painter.fillRect(QRect(left, top, metrics.horizontalAdvance(op.text), metrics.height()),
                             toQColor(op.brush));
            painter.setPen(toQColor(op.font));
            painter.drawText(QPoint(left, top + metrics.ascent()), op.text);
            break;
        }
        }
    }
}
