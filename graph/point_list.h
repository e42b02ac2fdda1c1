// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

// A list of design pixels held in about a byte each, as the points of a stroke or an orbit
// come: each point as its steps from the one before where both lie within -8 to 7, else whole.
// It is read in order; a point at an index is read from the front, for the first few.
class PointList {
public:
    PointList() = default;
    PointList(std::initializer_list<QPoint> points);
    explicit PointList(std::span<const QPoint> points);

    void push_back(QPoint point) {
        const auto dx = static_cast<std::uint64_t>(std::int64_t{point.x()} - last_.x() + 8);
        const auto dy = static_cast<std::uint64_t>(std::int64_t{point.y()} - last_.y() + 8);
        // Both steps within -8 to 7, and not both -8, whose code marks a point held whole.
        if (size_ != 0 && (dx | dy) < 16 && (dx | dy) != 0) {
            codes_.push_back(static_cast<std::uint8_t>(dx << 4 | dy));
            last_ = point;
            ++size_;
            return;
        }
        pushWhole(point);
    }
    // Appends the points of `other`, its first left out where it is this list's last: the
    // points after it are taken as they are held.
    void join(const PointList& other);
    void clear();
    void swap(PointList& other) noexcept;
    // Gives back the room that growing left over.
    void shrink_to_fit();

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    QPoint front() const { return first_; }
    QPoint back() const { return last_; }
    // Point k of the list, k < size(), read from the front.
    QPoint operator[](std::size_t k) const;
    // Point k, or std::out_of_range.
    QPoint at(std::size_t k) const;
    // The same points, each moved by `shift`.
    PointList shifted(QPoint shift) const;
    std::vector<QPoint> toVector() const;
    // The memory it takes, in bytes.
    std::size_t bytes() const;

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = QPoint;
        using difference_type = std::ptrdiff_t;
        using pointer = const QPoint*;
        using reference = QPoint;

        const_iterator() = default;
        QPoint operator*() const { return point_; }
        const QPoint* operator->() const { return &point_; }
        const_iterator& operator++() {
            if (++index_ < size_)
                at_ = decode(at_, point_);
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        friend class PointList;
        const_iterator(const std::uint8_t* at, std::size_t index, std::size_t size)
            : at_(at), index_(index), size_(size) {
            if (index_ < size_)
                at_ = decode(at_, point_);
        }

        const std::uint8_t* at_ = nullptr;
        QPoint point_;
        std::size_t index_ = 0;
        std::size_t size_ = 0;
    };
    using iterator = const_iterator;
    const_iterator begin() const { return {codes_.data(), 0, size_}; }
    const_iterator end() const { return {nullptr, size_, size_}; }

    friend bool operator==(const PointList& a, const PointList& b);
    friend bool operator==(const PointList& a, const std::vector<QPoint>& b);

private:
    // The code of a point whose steps do not fit in a byte: the point follows whole.
    static constexpr std::uint8_t kWhole = 0;
    // Reads the code at `at` into `point`, the point before; returns the next code.
    static const std::uint8_t* decode(const std::uint8_t* at, QPoint& point) {
        const std::uint8_t code = *at++;
        if (code != kWhole) {
            point += QPoint((code >> 4) - 8, (code & 15) - 8);
            return at;
        }
        std::int32_t x = 0, y = 0;
        for (int i = 0; i < 4; ++i) {
            x |= static_cast<std::int32_t>(static_cast<std::uint32_t>(at[i]) << (8 * i));
            y |= static_cast<std::int32_t>(static_cast<std::uint32_t>(at[4 + i]) << (8 * i));
        }
        point = QPoint(x, y);
        return at + 8;
    }

    // Appends `point` held whole.
    void pushWhole(QPoint point);
    // The length of the code at `at`.
    static std::size_t codeLength(const std::uint8_t* at) { return *at == kWhole ? 9 : 1; }

    std::vector<std::uint8_t> codes_;
    std::size_t size_ = 0;
    QPoint first_;
    QPoint last_;
};
