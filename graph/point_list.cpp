// SPDX-License-Identifier: GPL-3.0-or-later
#include "point_list.h"

#include <stdexcept>
#include <utility>

// Packs points into a byte stream and unpacks them in order. A point goes through push_back, which
// adds a one-byte step from last_ or falls back to pushWhole; the first point is whole, since an
// empty list has no point to step from. Reading runs through decode, which needs the point before,
// so access by index walks from the front. The codes, size_, first_ and last_ must change
// together.
PointList::PointList(std::initializer_list<QPoint> points) {
    for (const QPoint p : points)
        push_back(p);
}

PointList::PointList(std::span<const QPoint> points) {
    codes_.reserve(points.size());
    for (const QPoint p : points)
        push_back(p);
}

// Writes nine bytes: the marker, then x and y, low byte first, as decode reads them. The unsigned
// casts keep the shifts well defined for negative coordinates.
void PointList::pushWhole(QPoint point) {
    codes_.push_back(kWhole);
    const auto x = static_cast<std::uint32_t>(point.x());
    const auto y = static_cast<std::uint32_t>(point.y());
    for (int i = 0; i < 4; ++i)
        codes_.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
    for (int i = 0; i < 4; ++i)
        codes_.push_back(static_cast<std::uint8_t>(y >> (8 * i)));
    if (size_ == 0)
        first_ = point;
    last_ = point;
    ++size_;
}

void PointList::clear() {
    codes_.clear();
    size_ = 0;
    first_ = last_ = QPoint();
}

void PointList::swap(PointList& other) noexcept {
    codes_.swap(other.codes_);
    std::swap(size_, other.size_);
    std::swap(first_, other.first_);
    std::swap(last_, other.last_);
}

void PointList::shrink_to_fit() {
    codes_.shrink_to_fit();
}

void PointList::join(const PointList& other) {
    if (other.empty())
        return;
    // The points after the first are held as steps from the one before: their codes stand.
    const bool joined = !empty() && last_ == other.first_;
    if (!joined)
        push_back(other.first_);
    // The first code of a list is a whole point of nine bytes. It is skipped because that point is
    // already this list's last; the copied steps then start from the right place.
    const std::size_t first = codeLength(other.codes_.data());
    codes_.insert(codes_.end(), other.codes_.begin() + static_cast<std::ptrdiff_t>(first),
                  other.codes_.end());
    size_ += other.size_ - 1;
    last_ = other.last_;
}

// Decodes k + 1 codes, so a loop over indices takes quadratic time; iterate instead. k is not
// checked here.
QPoint PointList::operator[](std::size_t k) const {
    QPoint point;
    const std::uint8_t* at = codes_.data();
    for (std::size_t i = 0; i <= k; ++i)
        at = decode(at, point);
    return point;
}

QPoint PointList::at(std::size_t k) const {
    if (k >= size_)
        throw std::out_of_range("PointList::at");
    return (*this)[k];
}

PointList PointList::shifted(QPoint shift) const {
    PointList moved;
    moved.codes_.reserve(codes_.size());
    for (const QPoint p : *this)
        moved.push_back(p + shift);
    return moved;
}

std::vector<QPoint> PointList::toVector() const {
    std::vector<QPoint> points;
    points.reserve(size_);
    for (const QPoint p : *this)
        points.push_back(p);
    return points;
}

// Counts capacity, so room left by growth is included until shrink_to_fit.
std::size_t PointList::bytes() const {
    return codes_.capacity();
}

bool operator==(const PointList& a, const PointList& b) {
    // The codes of a list are the same for the same points.
    return a.size_ == b.size_ && a.codes_ == b.codes_;
}

bool operator==(const PointList& a, const std::vector<QPoint>& b) {
    if (a.size() != b.size())
        return false;
    // Cannot run past the end of b, as the sizes were found equal.
    auto other = b.begin();
    for (const QPoint p : a)
        if (p != *other++)
            return false;
    return true;
}
