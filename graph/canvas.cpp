#include "canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// The wide-pen rule: coverage by distance from the polyline, the largest coverage of any
// segment at each pixel, then the pen colour blended over the image by that coverage.
void wideStroke(QImage& image, const std::vector<QPoint>& points, double width, double scale,
                const QColor& color) {
    const double radius = width * scale / 2;
    const double reach = radius + 0.5;
    std::vector<QPointF> centres;
    centres.reserve(points.size());
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const QPoint& p : points) {
        const QPointF c((p.x() + 0.5) * scale, (p.y() + 0.5) * scale);
        centres.push_back(c);
        minX = std::min(minX, c.x());
        maxX = std::max(maxX, c.x());
        minY = std::min(minY, c.y());
        maxY = std::max(maxY, c.y());
    }
    const auto clampTo = [](double v, int hi) {
        return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(hi)));
    };
    const int left = clampTo(std::floor(minX - reach), image.width());
    const int top = clampTo(std::floor(minY - reach), image.height());
    const int right = clampTo(std::ceil(maxX + reach) + 1, image.width());
    const int bottom = clampTo(std::ceil(maxY + reach) + 1, image.height());
    if (right <= left || bottom <= top)
        return;
    const int w = right - left;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(w) * (bottom - top), 0);

    const auto segment = [&](QPointF a, QPointF b) {
        const int x0 = clampTo(std::floor(std::min(a.x(), b.x()) - reach), image.width());
        const int x1 = clampTo(std::ceil(std::max(a.x(), b.x()) + reach) + 1, image.width());
        const int y0 = clampTo(std::floor(std::min(a.y(), b.y()) - reach), image.height());
        const int y1 = clampTo(std::ceil(std::max(a.y(), b.y()) + reach) + 1, image.height());
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        const double length2 = dx * dx + dy * dy;
        for (int y = y0; y < y1; ++y) {
            const double py = y + 0.5;
            std::uint8_t* row = &coverage[static_cast<std::size_t>(y - top) * w];
            for (int x = x0; x < x1; ++x) {
                const double px = x + 0.5;
                double t = length2 > 0 ? ((px - a.x()) * dx + (py - a.y()) * dy) / length2 : 0;
                t = std::clamp(t, 0.0, 1.0);
                const double ex = px - (a.x() + t * dx);
                const double ey = py - (a.y() + t * dy);
                const double cover = reach - std::sqrt(ex * ex + ey * ey);
                if (cover <= 0)
                    continue;
                const auto alpha =
                    static_cast<std::uint8_t>(std::lround(std::min(cover, 1.0) * 255));
                std::uint8_t& cell = row[x - left];
                cell = std::max(cell, alpha);
            }
        }
    };
    if (centres.size() == 1)
        segment(centres[0], centres[0]);
    for (std::size_t k = 1; k < centres.size(); ++k)
        segment(centres[k - 1], centres[k]);

    const int pr = color.red(), pg = color.green(), pb = color.blue();
    for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint8_t* row = &coverage[static_cast<std::size_t>(y - top) * w];
        for (int x = left; x < right; ++x) {
            const int a = row[x - left];
            if (a == 0)
                continue;
            const QRgb under = line[x];
            const auto mix = [a](int below, int pen) {
                return (below * (255 - a) + pen * a + 127) / 255;
            };
            line[x] = qRgb(mix(qRed(under), pr), mix(qGreen(under), pg), mix(qBlue(under), pb));
        }
    }
}

QFont canvasFont(double scale) {
    QFont font(QGuiApplication::font().family());
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(Canvas::kFontPixelSize * scale))));
    return font;
}

} // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), bitmap_(width, height, QImage::Format_RGB32) {
    bitmap_.fill(Qt::white);
}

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
    }
    addStrokePoint(to);
    pos_ = to;
}

// A run of points in one column covers the same set as its entry, lowest, highest and exit
// points in that order: the column's interval, entered and left where the run was.
void Canvas::addStrokePoint(QPoint point) {
    if (point.x() != stroke_.back().x()) {
        columnRun_ = stroke_.size();
        stroke_.push_back(point);
        return;
    }
    const QPoint entry = stroke_[columnRun_];
    int low = point.y();
    int high = point.y();
    for (std::size_t k = columnRun_; k < stroke_.size(); ++k) {
        low = std::min(low, stroke_[k].y());
        high = std::max(high, stroke_[k].y());
    }
    stroke_.resize(columnRun_);
    for (const QPoint p : {entry, QPoint(point.x(), low), QPoint(point.x(), high), point})
        if (stroke_.size() == columnRun_ || stroke_.back() != p)
            stroke_.push_back(p);
}

void Canvas::TextOut(int x, int y, const QString& text) {
    endStroke();
    ops_.push_back(Op{Kind::Text, pen_, brush_, font_, {QPoint(x, y)}, text});
}

const QImage& Canvas::bitmap() {
    endStroke();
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
