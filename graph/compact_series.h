// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A series of counts (finite, 0 or more) held in about a byte a sample instead of eight: each
// value as the nearest of 65535 steps up to the series' largest, and each step count written as
// its change from the one before, a byte where the change fits in one. A value comes back off
// by at most half a step, a 131070th of the largest: on a plot a thousand pixels high, less
// than a hundredth of a pixel.
class CompactSeries {
public:
    CompactSeries() = default;
    // The series of `count` values from `values`, every one finite and not below 0.
    CompactSeries(const double* values, std::size_t count);
    // Whether every value can be held so.
    static bool holds(const double* values, std::size_t count);

    std::size_t size() const { return count_; }
    double largest() const { return largest_; }
    std::size_t bytes() const { return bytes_.capacity(); }

    // The values in their order, one per next().
    class Reader {
    public:
        explicit Reader(const CompactSeries& series)
            : at_(series.bytes_.data()), unit_(series.unit_) {}
        double next() {
            const auto change = static_cast<std::int8_t>(*at_++);
            if (change == kEscape) {
                step_ = at_[0] | (at_[1] << 8);
                at_ += 2;
            } else {
                step_ += change;
            }
            return step_ * unit_;
        }

    private:
        const std::uint8_t* at_;
        double unit_;
        int step_ = 0;
    };

private:
    // A change that does not fit in a byte: the step count follows in two bytes.
    static constexpr std::int8_t kEscape = -128;
    static constexpr int kSteps = 65535;

    std::size_t count_ = 0;
    double largest_ = 0;
    double unit_ = 0; // the value of one step
    std::vector<std::uint8_t> bytes_;
};
