// SPDX-License-Identifier: GPL-3.0-or-later
#include "point_list.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Steps of every size a byte holds and the first ones it does not, both ways, far points and
// the largest, over several marks.
std::vector<QPoint> mixedPoints() {
    // The margin of 20 keeps the later shift by (-17, 9) inside int, while the step from the third
    // point to the fourth is wider than an int holds.
    std::vector<QPoint> points{
        {-8, -8}, {0, 0}, {INT_MAX - 20, INT_MIN + 20}, {INT_MIN + 20, INT_MAX - 20}, {5, 5}};
    QPoint p(100, -40);
    for (int i = 0; i < 1000; ++i) {
        // dx runs through its 17 values for each dy, so every pair of steps comes up within 289
        // rounds.
        const int dx = i % 17 - 8; // -8 … 8
        const int dy = (i / 17) % 17 - 8;
        p += QPoint(dx, dy);
        points.push_back(p);
        // The jump moves p itself, so the small steps go on from there: i = 0 gives (92, -48),
        // then (-2908, 69952).
        if (i % 97 == 0)
            points.push_back(p += QPoint(-3000, 70000));
    }
    return points;
}

TEST(PointList, GivesBackItsPointsInOrderAndAtEachIndex) {
    const std::vector<QPoint> points = mixedPoints();
    const PointList list(points);
    ASSERT_EQ(list.size(), points.size());
    EXPECT_EQ(list.toVector(), points);
    EXPECT_EQ(list.front(), points.front());
    EXPECT_EQ(list.back(), points.back());
    for (std::size_t k = 0; k < points.size(); ++k)
        ASSERT_EQ(list[k], points[k]) << k;
    EXPECT_THROW((void)list.at(points.size()), std::out_of_range);
    EXPECT_TRUE(list == points);
    std::vector<QPoint> other = points;
    // Only one point differs and the sizes agree, so the comparison has to reach the points.
    other[700] += QPoint(0, 1);
    EXPECT_FALSE(list == other);
    EXPECT_FALSE(list == PointList(other));
    EXPECT_TRUE(list == PointList(points));
    // Nearly a byte a point where the steps are small.
    PointList walk;
    // Here x steps by 0 or 1 and y by 2 or -3.
    for (int i = 0; i < 10'000; ++i)
        walk.push_back({i / 3, (i * 7) % 5});
    walk.shrink_to_fit();
    EXPECT_LT(walk.bytes(), 11'000u);
}

TEST(PointList, JoinedPartsAreTheWholeListWithEachSeamOnce) {
    const std::vector<QPoint> points = mixedPoints();
    const std::span<const QPoint> all(points);
    for (const std::size_t cut :
         {std::size_t{1}, std::size_t{3}, std::size_t{4}, std::size_t{500}}) {
        // Parts that meet at a point they share, and parts that do not.
        for (const bool shared : {true, false}) {
            PointList whole(all.first(cut));
            // With cut 3, a shared seam repeats index 2; otherwise the second part starts at index
            // 3, across the step too wide for an int.
            const std::size_t from = shared ? cut - 1 : cut;
            whole.join(PointList(all.subspan(from)));
            EXPECT_EQ(whole.toVector(), points) << cut << shared;
            EXPECT_EQ(whole.back(), points.back());
        }
    }
    // An empty list has no last point for the seam to match.
    PointList empty;
    empty.join(PointList(points));
    EXPECT_TRUE(empty == points);
}

TEST(PointList, MovedAndEmptiedIsAsBuilt) {
    const std::vector<QPoint> points = mixedPoints();
    const QPoint shift(-17, 9);
    std::vector<QPoint> moved;
    for (const QPoint p : points)
        moved.push_back(p + shift);
    EXPECT_EQ(PointList(points).shifted(shift).toVector(), moved);
    PointList list(points);
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
    // The first point after clear must not depend on the old last one.
    list.push_back({3, 4});
    EXPECT_EQ(list.toVector(), std::vector<QPoint>{QPoint(3, 4)});
    // The outer parentheses keep the macro from splitting its argument at the comma in the braces.
    EXPECT_TRUE(list == (PointList{{3, 4}}));
}

} // namespace
