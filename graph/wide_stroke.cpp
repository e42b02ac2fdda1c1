// SPDX-License-Identifier: GPL-3.0-or-later
#include "wide_stroke.h"

#include "side_by_side.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace {

// The wide pen's coverage of a pixel whose squared distance from the polyline, as the stroke
// computes it, is d2: std::lround(min(1, reach - sqrt(d2)) × 255), or 0 where
// reach - sqrt(d2) <= 0. Neighbouring pixels often share a distance, so the last one is kept.
class Coverage {
public:
    explicit Coverage(double reach)
        : reach_(reach),
          // At or below `full_` the coverage is 1 for certain: sqrt(d2) stays below reach - 1
          // by far more than any rounding.
          full_(reach > 1 ? (reach - 1) * (reach - 1) * (1 - 1e-9) : -1),
          // At or above `none_` it is 0 for certain.
          none_(reach * reach * (1 + 1e-9)) {}

    // Whether a part of a squared distance (the other part being at least 0) leaves no
    // coverage.
    bool beyond(double d2) const { return d2 >= none_; }

    std::uint8_t operator()(double d2) {
        if (d2 <= full_)
            return 255;
        if (d2 != lastD2_) {
            lastD2_ = d2;
            const double cover = reach_ - std::sqrt(d2);
            lastAlpha_ = cover <= 0 ? 0 : rounded(std::min(cover, 1.0) * 255);
        }
        return lastAlpha_;
    }

private:
    // std::lround of 0 < v <= 255, inline: halves away from zero.
    static std::uint8_t rounded(double v) {
        const int whole = static_cast<int>(v);
        return static_cast<std::uint8_t>(whole + (v - whole >= 0.5 ? 1 : 0));
    }

    double reach_;
    double full_;
    double none_;
    double lastD2_ = std::numeric_limits<double>::quiet_NaN();
    std::uint8_t lastAlpha_ = 0;
};

// The wide-pen rule for one stroke: coverage by distance from the polyline, the largest
// coverage of any segment at each pixel, then the pen colour blended over the image by that
// coverage. The coverage is kept column by column, so that a vertical segment fills runs of
// adjacent cells.
class StrokeCoverage {
public:
    // The bounding box [left, right) × [top, bottom), within the image.
    StrokeCoverage(int left, int top, int right, int bottom, double reach)
        : left_(left), top_(top), right_(right), bottom_(bottom), reach_(reach),
          cells_(static_cast<std::size_t>(right - left) * (bottom - top), 0) {}

    int top() const { return top_; }
    int bottom() const { return bottom_; }
    double reach() const { return reach_; }

    // Blends the rows [from, to) of the image that the stroke's box holds.
    void blendRows(QImage& image, const QColor& color, int from, int to) const {
        const int pr = color.red(), pg = color.green(), pb = color.blue();
        const QRgb pen = qRgb(pr, pg, pb);
        // Row by row through the image, which is far larger than the cells: its lines are then
        // read in order.
        int lastAlpha = 0;
        QRgb lastUnder = 0;
        QRgb lastMixed = 0;
        uchar* bits = image.bits();
        const qsizetype stride = image.bytesPerLine();
        for (int y = std::max(top_, from); y < std::min(bottom_, to); ++y) {
            auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
            for (int x = left_; x < right_; ++x) {
                const int a = cell(x, y);
                if (a == 0)
                    continue;
                if (a == 255) {
                    line[x] = pen;
                    continue;
                }
                // Most partly covered pixels repeat the last one's colour and coverage.
                const QRgb under = line[x];
                if (a != lastAlpha || under != lastUnder) {
                    const auto mix = [a](int below, int over) {
                        return (below * (255 - a) + over * a + 127) / 255;
                    };
                    lastAlpha = a;
                    lastUnder = under;
                    lastMixed =
                        qRgb(mix(qRed(under), pr), mix(qGreen(under), pg), mix(qBlue(under), pb));
                }
                line[x] = lastMixed;
            }
        }
    }

    qint64 area() const { return static_cast<qint64>(right_ - left_) * (bottom_ - top_); }

private:
    friend class CoverageRows;

    // The coverage of pixel (x, y); the cells of a column follow one another.
    std::uint8_t& cell(int x, int y) {
        return cells_[static_cast<std::size_t>(x - left_) * (bottom_ - top_) + (y - top_)];
    }
    std::uint8_t cell(int x, int y) const {
        return cells_[static_cast<std::size_t>(x - left_) * (bottom_ - top_) + (y - top_)];
    }

    int left_, top_, right_, bottom_;
    double reach_;
    std::vector<std::uint8_t> cells_; // column by column
};

// Adds segments to the coverage of the rows [from, to) of a stroke's box, and to no other:
// bands of rows can be filled side by side, each pixel taking the same coverage.
//
// The distance of pixel centre p from the segment a-b is |p - (a + t (b - a))|, t the
// projection of p on the segment clamped to [0, 1]. Each segment visits only the pixels of its
// bounding box that can lie within reach of it, and none that is covered fully already. For a
// vertical or horizontal segment (most of a long run's, which climbs and falls within its
// pixel columns) t, and with it each coordinate of that difference, depends on the row alone or
// on the column alone: they are worked out once per row and column, with the same operations as
// for a single pixel, so every pixel gets the very same coverage.
class CoverageRows {
public:
    CoverageRows(StrokeCoverage& coverage, int from, int to)
        : c_(coverage), from_(std::max(from, coverage.top_)), to_(std::min(to, coverage.bottom_)),
          cover_(coverage.reach_), ex2_(static_cast<std::size_t>(coverage.right_)),
          inside_(static_cast<std::size_t>(coverage.right_)) {}

    // Whether a segment whose ends have these y coordinates can reach a row of the band.
    bool reaches(double ya, double yb) const {
        return std::floor(std::min(ya, yb) - c_.reach_) < to_ &&
               std::ceil(std::max(ya, yb) + c_.reach_) + 1 > from_;
    }

    void addSegment(QPointF a, QPointF b) {
        const double reach = c_.reach_;
        const auto span = [reach](double lo, double hi, int from, int to) {
            return std::pair{clampTo(std::floor(lo - reach), from, to),
                             clampTo(std::ceil(hi + reach) + 1, from, to)};
        };
        const auto [x0, x1] =
            span(std::min(a.x(), b.x()), std::max(a.x(), b.x()), c_.left_, c_.right_);
        const auto [y0, y1] = span(std::min(a.y(), b.y()), std::max(a.y(), b.y()), from_, to_);
        if (x0 >= x1 || y0 >= y1)
            return;
        if (a.x() == b.x() || a.y() == b.y())
            addAxisSegment(a, b, x0, x1, y0, y1);
        else
            addSlantedSegment(a, b, x0, x1, y0, y1);
    }

private:
    static int clampTo(double v, int lo, int hi) {
        return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
    }

    std::uint8_t& cell(int x, int y) { return c_.cell(x, y); }

    void raise(int x, int y, std::uint8_t alpha) {
        std::uint8_t& c = cell(x, y);
        c = std::max(c, alpha);
    }

    // t for a projection `along` of length2 = |b - a|²: clamped to [0, 1], the division only
    // where it falls between the ends.
    static double projection(double along, double length2) {
        if (!(length2 > 0 && along > 0))
            return 0;
        return along >= length2 ? 1 : along / length2;
    }

    void addSlantedSegment(QPointF a, QPointF b, int x0, int x1, int y0, int y1) {
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        const double length2 = dx * dx + dy * dy;
        for (int x = x0; x < x1; ++x) {
            const double px = x + 0.5;
            for (int y = y0; y < y1; ++y) {
                if (cell(x, y) == 255)
                    continue;
                const double py = y + 0.5;
                const double t = projection((px - a.x()) * dx + (py - a.y()) * dy, length2);
                const double ex = px - (a.x() + t * dx);
                const double ey = py - (a.y() + t * dy);
                raise(x, y, cover_(ex * ex + ey * ey));
            }
        }
    }

    // Along a vertical segment the x difference is px - ax on every row, along a horizontal one
    // (or a single point) the y difference is py - ay in every column.
    void addAxisSegment(QPointF a, QPointF b, int x0, int x1, int y0, int y1) {
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        const double length2 = dx * dx + dy * dy;
        int xFrom = x1, xTo = x0;
        for (int x = x0; x < x1; ++x) {
            const double px = x + 0.5;
            const double ex =
                dx != 0 ? px - (a.x() + projection((px - a.x()) * dx, length2) * dx) : px - a.x();
            ex2_[x] = ex * ex;
            if (!cover_.beyond(ex2_[x])) {
                xFrom = std::min(xFrom, x);
                xTo = x + 1;
            }
        }
        const auto row = [&](int y) {
            const double py = y + 0.5;
            const double ey =
                dy != 0 ? py - (a.y() + projection((py - a.y()) * dy, length2) * dy) : py - a.y();
            const double ey2 = ey * ey;
            if (cover_.beyond(ey2))
                return;
            for (int x = xFrom; x < xTo; ++x)
                if (cell(x, y) != 255)
                    raise(x, y, cover_(ex2_[x] + ey2));
        };
        // The rows where a vertical segment's projection falls strictly between its ends form
        // one run (the projection grows or falls with y). There the y difference is within
        // `slack` of 0 (a few roundings of the coordinates), and a column's coverage is the
        // same on every row when adding the square of that difference cannot change the
        // column's squared distance.
        const bool vertical = dx == 0 && dy != 0;
        const auto between = [&](int y) {
            const double along = (y + 0.5 - a.y()) * dy;
            return along > 0 && along < length2;
        };
        bool sameOnEveryRow = vertical;
        if (vertical) {
            const double slack =
                1e-15 * (2 * (std::max(std::abs(y0), std::abs(y1)) + 1) + std::fabs(a.y()) + 1);
            const double slack2 = slack * slack;
            for (int x = xFrom; x < xTo && sameOnEveryRow; ++x) {
                sameOnEveryRow = ex2_[x] == 0 ? cover_(slack2) == 255 : slack2 < ex2_[x] * 0x1p-55;
                inside_[x] = cover_(ex2_[x]);
            }
        }
        if (!sameOnEveryRow) {
            for (int y = y0; y < y1; ++y)
                row(y);
            return;
        }
        int first = y0;
        while (first < y1 && !between(first))
            row(first++);
        int last = y1;
        while (last > first && !between(last - 1))
            row(--last);
        for (int x = xFrom; x < xTo && first < last; ++x) {
            std::uint8_t* run = &cell(x, first);
            const std::uint8_t alpha = inside_[x];
            for (int y = 0; y < last - first; ++y)
                run[y] = std::max(run[y], alpha);
        }
    }

    StrokeCoverage& c_;
    int from_, to_;
    Coverage cover_;
    std::vector<double> ex2_;          // by column: the squared x difference of the segment
    std::vector<std::uint8_t> inside_; // by column: the coverage between a segment's ends
};

// The segments of a stroke drawn already, from one design pixel to the next: insert says
// whether a segment may be new. The table holds at most kMostSlots segments, in buckets of
// four; a segment that finds its bucket full takes the place of one in it and is drawn, which
// a segment drawn twice allows (coverage is a maximum). An orbit comes back over its last
// rounds, which the table holds. Points beyond 16 bits a coordinate are always new.
class SegmentSet {
public:
    explicit SegmentSet(std::size_t segments) {
        std::size_t size = 16;
        while (size < 2 * segments && size < kMostSlots)
            size *= 2;
        slots_.assign(size, kEmpty);
        mask_ = size - 1;
    }

    bool insert(QPoint a, QPoint b) {
        for (const int v : {a.x(), a.y(), b.x(), b.y()})
            if (v < -32768 || v > 32767)
                return true;
        const auto part = [](int v) { return static_cast<std::uint64_t>(v + 32768); };
        const std::uint64_t key =
            part(a.x()) << 48 | part(a.y()) << 32 | part(b.x()) << 16 | part(b.y());
        if (key == kEmpty)
            return true;
        const std::size_t bucket = ((key * 0x9E3779B97F4A7C15ull) >> 32 & mask_) & ~std::size_t{3};
        for (std::size_t i = bucket; i < bucket + 4; ++i) {
            if (slots_[i] == key)
                return false;
            if (slots_[i] == kEmpty) {
                slots_[i] = key;
                return true;
            }
        }
        slots_[bucket + (key >> 7 & 3)] = key;
        return true;
    }

private:
    // 1 MB of segments.
    static constexpr std::size_t kMostSlots = std::size_t{1} << 17;
    // The key of a segment from (32767, 32767) to itself, which is always drawn.
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
    std::vector<std::uint64_t> slots_;
    std::size_t mask_ = 0;
};

// The centre of design pixel p on an image drawn `scale` pixels per design pixel.
QPointF centreOf(QPoint p, double scale) {
    return QPointF((p.x() + 0.5) * scale, (p.y() + 0.5) * scale);
}

// The segments of a stroke from one of its points on, kChunkSegments of them or up to its end,
// with the lowest and highest design rows they reach: a band of rows passes over the chunks
// that lie above or below it without reading their points.
struct Chunk {
    PointList::const_iterator first;
    std::size_t segments;
    int lowY, highY;
};
constexpr std::size_t kChunkSegments = 128;

// The box of one stroke's coverage on an image of `size`, none where the stroke lies outside;
// its chunks into `chunks`.
std::optional<StrokeCoverage> coverageOf(QSize size, const PointList& points, double width,
                                         double scale, std::vector<Chunk>& chunks) {
    const double radius = width * scale / 2;
    const double reach = radius + 0.5;
    if (points.empty())
        return std::nullopt;
    // The centres rise with the design pixels: the extreme centres are those of the extreme
    // pixels, found in whole numbers.
    int lowX = INT_MAX, highX = INT_MIN, lowY = INT_MAX, highY = INT_MIN;
    std::size_t k = 0;
    for (auto p = points.begin(); p != points.end(); ++p, ++k) {
        lowX = std::min(lowX, p->x());
        highX = std::max(highX, p->x());
        lowY = std::min(lowY, p->y());
        highY = std::max(highY, p->y());
        // Point k ends the segment from point k - 1, of the last chunk begun, and begins
        // a chunk where k is a multiple of kChunkSegments but the last point.
        if (k > 0) {
            Chunk& chunk = chunks.back();
            chunk.lowY = std::min(chunk.lowY, p->y());
            chunk.highY = std::max(chunk.highY, p->y());
        }
        if (k % kChunkSegments == 0 && k + 1 < points.size())
            chunks.push_back({p, std::min(kChunkSegments, points.size() - 1 - k), p->y(), p->y()});
    }
    const double minX = centreOf({lowX, 0}, scale).x(), maxX = centreOf({highX, 0}, scale).x();
    const double minY = centreOf({0, lowY}, scale).y(), maxY = centreOf({0, highY}, scale).y();
    const auto clampTo = [](double v, int hi) {
        return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(hi)));
    };
    const int left = clampTo(std::floor(minX - reach), size.width());
    const int top = clampTo(std::floor(minY - reach), size.height());
    const int right = clampTo(std::ceil(maxX + reach) + 1, size.width());
    const int bottom = clampTo(std::ceil(maxY + reach) + 1, size.height());
    if (right <= left || bottom <= top)
        return std::nullopt;
    return std::optional<StrokeCoverage>(std::in_place, left, top, right, bottom, reach);
}

// Fills the rows [from, to) of a stroke's coverage, remembering at most `mostSegments` of the
// segments drawn there.
void fillRows(StrokeCoverage& coverage, const PointList& points, std::span<const Chunk> chunks,
              double scale, int from, int to, std::size_t mostSegments) {
    CoverageRows rows(coverage, from, to);
    if (points.size() == 1)
        rows.addSegment(centreOf(points[0], scale), centreOf(points[0], scale));
    // A segment drawn again, as an orbit that comes round the same way does, adds nothing
    // to the largest coverage: it is drawn once.
    SegmentSet drawn(std::min(points.size(), mostSegments));
    // The design rows whose centres lie within reach of the band, with a margin: a segment
    // with both ends on one side of them is passed over at once.
    const double margin = coverage.reach() + 2;
    const int low = static_cast<int>(std::floor((from - margin) / scale)) - 1;
    const int high = static_cast<int>(std::ceil((to + margin) / scale)) + 1;
    for (const Chunk& chunk : chunks) {
        if (chunk.highY < low || chunk.lowY > high)
            continue;
        auto next = chunk.first;
        QPoint start = *next;
        for (std::size_t j = 0; j < chunk.segments; ++j, start = *next) {
            const QPoint end = *++next;
            const int ya = start.y(), yb = end.y();
            if ((ya < low && yb < low) || (ya > high && yb > high))
                continue;
            const QPointF a = centreOf(start, scale);
            const QPointF b = centreOf(end, scale);
            if (rows.reaches(a.y(), b.y()) && drawn.insert(start, end))
                rows.addSegment(a, b);
        }
    }
}

// Strokes over fewer pixels than this are drawn on the caller's thread alone.
constexpr double kParallelPixels = 200'000;
// A large stroke's rows are filled in up to this many bands, each of this many rows at least.
constexpr int kStrokeBands = 16;
constexpr int kLeastBandRows = 16;
// The segments the tables of one stroke's bands remember together: 1 MB.
constexpr std::size_t kMostSegments = std::size_t{1} << 16;

} // namespace

void wideStrokes(QImage& image, std::span<const WideStroke> strokes, double scale,
                 bool sideBySide) {
    std::vector<std::optional<StrokeCoverage>> coverages(strokes.size());
    std::vector<std::vector<Chunk>> chunks(strokes.size());
    // The work of a stroke grows with its points and its box.
    std::vector<double> work(strokes.size(), 0);
    double pixels = 0;
    qint64 area = 0; // of the strokes' boxes, which the blending goes through
    for (std::size_t k = 0; k < strokes.size(); ++k) {
        const WideStroke& stroke = strokes[k];
        coverages[k] = coverageOf(image.size(), *stroke.points, stroke.width, scale, chunks[k]);
        if (coverages[k]) {
            area += coverages[k]->area();
            work[k] = static_cast<double>(coverages[k]->area()) +
                      static_cast<double>(stroke.points->size());
        }
        pixels += work[k];
    }
    const bool parallel = sideBySide && pixels >= kParallelPixels;
    // Each stroke's rows in bands of their own, a large stroke's in several: a pixel's
    // coverage is the largest of the segments that reach it, whichever band adds them.
    struct Band {
        std::size_t stroke;
        int from, to;
        std::size_t bands;
    };
    std::vector<Band> bands;
    for (std::size_t k = 0; k < strokes.size(); ++k) {
        if (!coverages[k])
            continue;
        const int top = coverages[k]->top(), bottom = coverages[k]->bottom();
        const int count = parallel && work[k] >= kParallelPixels / 4
                              ? std::clamp((bottom - top) / kLeastBandRows, 1, kStrokeBands)
                              : 1;
        for (int b = 0; b < count; ++b)
            bands.push_back({k, top + (bottom - top) * b / count,
                             top + (bottom - top) * (b + 1) / count,
                             static_cast<std::size_t>(count)});
    }
    eachSideBySide(bands.size(), parallel, [&](std::size_t i) {
        const Band& band = bands[i];
        fillRows(*coverages[band.stroke], *strokes[band.stroke].points, chunks[band.stroke], scale,
                 band.from, band.to, kMostSegments / band.bands);
    });
    if (!sideBySide || static_cast<double>(area) < kParallelPixels) {
        for (std::size_t k = 0; k < strokes.size(); ++k)
            if (coverages[k])
                coverages[k]->blendRows(image, strokes[k].color, 0, image.height());
        return;
    }
    // Each pixel takes the strokes in their order: bands of rows are blended apart.
    constexpr int kBand = 64;
    const int blendBands = (image.height() + kBand - 1) / kBand;
    eachSideBySide(static_cast<std::size_t>(blendBands), true, [&](std::size_t band) {
        const int from = static_cast<int>(band) * kBand;
        for (std::size_t k = 0; k < strokes.size(); ++k)
            if (coverages[k])
                coverages[k]->blendRows(image, strokes[k].color, from, from + kBand);
    });
}

void wideStroke(QImage& image, const PointList& points, double width, double scale,
                const QColor& color) {
    const WideStroke stroke{&points, width, color};
    wideStrokes(image, std::span(&stroke, 1), scale);
}
