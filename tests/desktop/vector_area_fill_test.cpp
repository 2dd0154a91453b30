#include "desktop/draw/vector/area_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace curio::desktop::vector {
namespace {

// The levels that the rings cover each pixel of a picture of that size by, by their places.
std::map<std::pair<int, int>, int> Levels(const Rings& rings, FillRule rule, int width = 16, int height = 16) {
  AreaFill fill;
  std::map<std::pair<int, int>, int> levels;
  fill.Fill(rings, rule, width, 0, height, [&](const CoveredRow& row) {
    for (int i = 0; i < row.count; ++i) {
      if (row.levels[i] != 0) levels[{row.left + i, row.y}] = row.levels[i];
    }
  });
  return levels;
}

int Sum(const std::map<std::pair<int, int>, int>& levels) {
  int sum = 0;
  for (const auto& [place, level] : levels) sum += level;
  return sum;
}

Ring Box(double left, double top, double right, double bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

TEST(AreaFillTest, ABoxOnWholePixelsCoversThemWholeAndNoOthers) {
  const auto levels = Levels({Box(2, 3, 5, 7)}, FillRule::kNonZero);
  EXPECT_EQ(levels.size(), 12U);
  for (const auto& [place, level] : levels) {
    EXPECT_TRUE(place.first >= 2 && place.first < 5 && place.second >= 3 && place.second < 7);
    EXPECT_EQ(level, 255);
  }
}

TEST(AreaFillTest, EdgesBetweenPixelsCoverThemByTheirShare) {
  // A quarter of a pixel at each corner, half along each side.
  const auto levels = Levels({Box(2.5, 2.5, 4.5, 4.5)}, FillRule::kNonZero);
  EXPECT_EQ(levels.at({2, 2}), 64);
  EXPECT_EQ(levels.at({3, 2}), 128);
  EXPECT_EQ(levels.at({3, 3}), 255);
  EXPECT_EQ(levels.at({4, 4}), 64);
  EXPECT_EQ(levels.size(), 9U);
}

TEST(AreaFillTest, SlantedEdgesCoverTheShapesArea) {
  // Whatever the slopes, the levels add up to the area, less rounding.
  const Ring triangle{{1.3, 1.1}, {13.7, 4.2}, {5.1, 14.9}};
  const double area = std::abs((13.7 - 1.3) * (14.9 - 1.1) - (5.1 - 1.3) * (4.2 - 1.1)) / 2;
  EXPECT_NEAR(Sum(Levels({triangle}, FillRule::kNonZero)) / 255.0, area, 0.5);
  // The other way round, the same.
  EXPECT_NEAR(Sum(Levels({{triangle[2], triangle[1], triangle[0]}}, FillRule::kNonZero)) / 255.0, area, 0.5);
}

TEST(AreaFillTest, TheRulesTellHolesApart) {
  const Ring outer = Box(1, 1, 9, 9);
  const Ring inner = Box(3, 3, 7, 7);
  const Ring inner_reversed{inner.rbegin(), inner.rend()};
  struct Case {
    Rings rings;
    FillRule rule;
    bool hole;
  };
  const Case cases[] = {
      {{outer, inner}, FillRule::kNonZero, false},
      {{outer, inner_reversed}, FillRule::kNonZero, true},
      {{outer, inner}, FillRule::kEvenOdd, true},
      {{outer, inner_reversed}, FillRule::kEvenOdd, true},
  };
  for (const Case& c : cases) {
    const auto levels = Levels(c.rings, c.rule);
    EXPECT_EQ(levels.contains({5, 5}), !c.hole);
    EXPECT_EQ(levels.at({1, 1}), 255);
  }
}

TEST(AreaFillTest, OnlyTheRowsAndColumnsOfThePictureAreCovered) {
  // Beyond the left side the shape still covers the first column whole; beyond the bottom, nothing.
  const auto levels = Levels({Box(-5.5, 10.5, 3, 40)}, FillRule::kNonZero, 16, 12);
  EXPECT_EQ(levels.at({0, 11}), 255);
  EXPECT_EQ(levels.at({0, 10}), 128);
  for (const auto& [place, level] : levels) EXPECT_LT(place.second, 12);
  EXPECT_TRUE(Levels({Box(20, 2, 30, 4)}, FillRule::kNonZero).empty());
  EXPECT_TRUE(Levels({Box(-30, 2, -20, 4)}, FillRule::kNonZero).empty());
  EXPECT_TRUE(Levels({{{1, 1}, {NAN, 5}, {3, 8}}}, FillRule::kNonZero).empty());
}

}  // namespace
}  // namespace curio::desktop::vector
