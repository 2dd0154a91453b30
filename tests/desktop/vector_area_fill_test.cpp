#include "desktop/draw/vector/area_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "desktop/draw/vector/stroking.h"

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

// Within a wide shape, where no edge lays any area, each pixel is covered as the sum of those before it, whatever
// part of its edges' pixels the edges cover.
TEST(AreaFillTest, TheInsideOfAWideShapeIsCoveredWhole) {
  const struct {
    double left;
    double right;
    int left_level;
    int right_level;
  } cases[] = {{1.5, 45.25, 128, 64}, {0, 61, 255, 255}, {6.75, 7.5, 64, 128}, {2.25, 58.75, 191, 191}};
  for (const auto& test : cases) {
    const auto levels = Levels({Box(test.left, 3, test.right, 4)}, FillRule::kNonZero, 64, 8);
    const int first = static_cast<int>(test.left);
    const int last = static_cast<int>(std::ceil(test.right)) - 1;
    EXPECT_EQ(levels.size(), static_cast<std::size_t>(last - first + 1)) << test.left;
    EXPECT_EQ(levels.at({first, 3}), test.left_level) << test.left;
    EXPECT_EQ(levels.at({last, 3}), test.right_level) << test.left;
    for (int x = first + 1; x < last; ++x) EXPECT_EQ(levels.at({x, 3}), 255) << test.left << ", " << x;
  }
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

// The levels of every pixel of a picture of that size, row after row.
std::vector<int> Picture(const Rings& rings, FillRule rule, int width, int height, int top = 0, int bottom = -1) {
  AreaFill fill;
  std::vector<int> levels(static_cast<std::size_t>(width) * height, 0);
  fill.Fill(rings, rule, width, top, bottom < 0 ? height : bottom, [&](const CoveredRow& row) {
    for (int i = 0; i < row.count; ++i) levels[static_cast<std::size_t>(row.y) * width + row.left + i] = row.levels[i];
  });
  return levels;
}

// How far the levels of the picture are at most from those of the picture drawn `fineness` times finer each way,
// each pixel the mean of the pixels that it holds there.
int FarthestFromFiner(const Rings& rings, FillRule rule, int width, int height, int fineness = 8) {
  Rings finer = rings;
  for (Ring& ring : finer) {
    for (Vec2& point : ring) point = point * fineness;
  }
  const std::vector<int> coarse = Picture(rings, rule, width, height);
  const std::vector<int> fine = Picture(finer, rule, width * fineness, height * fineness);
  int farthest = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      double sum = 0;
      for (int dy = 0; dy < fineness; ++dy) {
        for (int dx = 0; dx < fineness; ++dx) {
          sum += fine[static_cast<std::size_t>(y * fineness + dy) * width * fineness + x * fineness + dx];
        }
      }
      const int mean = static_cast<int>(std::lround(sum / (fineness * fineness)));
      farthest = std::max(farthest, std::abs(coarse[static_cast<std::size_t>(y) * width + x] - mean));
    }
  }
  return farthest;
}

Ring Circle(Vec2 centre, double radius, int points, bool clockwise = false) {
  Ring ring;
  for (int i = 0; i < points; ++i) {
    const double angle = 2 * std::numbers::pi * i / points * (clockwise ? -1 : 1);
    ring.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
  }
  return ring;
}

// Where the rings of one shape overlap, within a pixel as well, the pixel is covered by their union once: as a
// drawing eight times finer covers it, each of its pixels the same way.
TEST(AreaFillTest, OverlappingRingsCoverTheirUnionOnce) {
  const auto stroke = [](Lines lines, Stroke pen) { return StrokeLines(lines, pen); };
  const Line zigzag{{{1.3, 2.2}, {14.6, 3.1}, {1.7, 4.05}, {14.2, 5.3}, {2.1, 9.7}}};
  const Line corner{{{2.2, 14.1}, {8.3, 2.4}, {13.9, 14.6}}};
  struct Case {
    const char* name;
    Rings rings;
    FillRule rule;
  };
  const Case cases[] = {
      {"a ring laid twice", {Box(2.5, 2.3, 6.5, 6.6), Box(2.5, 2.3, 6.5, 6.6)}, FillRule::kNonZero},
      {"rings that overlap within pixels", {Box(2.25, 2.6, 5.5, 6.3), Box(3.75, 2.2, 7.3, 5.9)}, FillRule::kNonZero},
      {"circles that overlap", {Circle({6.3, 6.2}, 4.1, 40), Circle({9.1, 8.4}, 3.7, 37)}, FillRule::kNonZero},
      {"circles wound either way",
       {Circle({6.3, 6.2}, 4.1, 40), Circle({9.1, 8.4}, 3.7, 37, true)},
       FillRule::kEvenOdd},
      {"a star crossing itself", {Circle({8, 8}, 7, 5)}, FillRule::kNonZero},
      {"a star crossing itself, even-odd", {Circle({8, 8}, 7, 5)}, FillRule::kEvenOdd},
      {"a zig-zag stroke turning tightly", stroke({zigzag}, {.width = 1.3}), FillRule::kNonZero},
      {"round joins and ends", stroke({zigzag}, {.width = 2.1, .cap = Cap::kRound, .join = Join::kRound}),
       FillRule::kNonZero},
      {"dashes meeting at a corner", stroke({corner}, {.width = 1.7, .cap = Cap::kSquare, .dashes = {2.3, 0.4}}),
       FillRule::kNonZero},
      {"a closed stroke", stroke({{corner.points, true}}, {.width = 2.6, .join = Join::kBevel}), FillRule::kNonZero},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_LE(FarthestFromFiner(test.rings, test.rule, 16, 16), 2);
  }
  // The ring laid twice covers its pixels as it does once.
  EXPECT_EQ(Picture(cases[0].rings, FillRule::kNonZero, 16, 16),
            Picture({Box(2.5, 2.3, 6.5, 6.6)}, FillRule::kNonZero, 16, 16));
}

// An edge that crosses the picture's left or right side, however steep or shallow, covers the side columns as a
// drawing eight times finer does; a band of the rows covers them as the whole does.
TEST(AreaFillTest, EdgesAcrossTheSidesCoverTheSideColumnsTruly) {
  const Ring shallow_left{{-30, 2.3}, {10.2, 5.7}, {10.6, 12.4}};
  const Ring steep_left{{-0.7, 1.2}, {0.6, 14.3}, {6.5, 8.1}};
  const Ring shallow_right{{5.4, 3.1}, {40, 6.2}, {5.9, 9.6}};
  const Ring steep_right{{15.3, 0.4}, {16.8, 13.7}, {9.5, 6.1}};
  const Ring both{{-25, 1.5}, {41, 4.2}, {38, 11.9}, {-22, 14.8}};
  for (const Ring& ring : {shallow_left, steep_left, shallow_right, steep_right, both}) {
    SCOPED_TRACE(std::to_string(ring[0].x) + ", " + std::to_string(ring[0].y));
    EXPECT_LE(FarthestFromFiner({ring}, FillRule::kNonZero, 16, 16), 2);
    std::vector<int> banded = Picture({ring}, FillRule::kNonZero, 16, 16, 0, 7);
    const std::vector<int> rest = Picture({ring}, FillRule::kNonZero, 16, 16, 7, 16);
    for (std::size_t i = 7 * 16; i < banded.size(); ++i) banded[i] = rest[i];
    EXPECT_EQ(banded, Picture({ring}, FillRule::kNonZero, 16, 16));
  }
}

// A point however far away keeps the direction of its edges: within the picture they cover what the same edges cut
// short near it cover; and a shape round the whole picture, however large, covers it all.
TEST(AreaFillTest, FarPointsKeepTheirEdgesDirections) {
  const Ring far{{10, 10}, {1e12, 1e10}, {10, 90}};
  // The same edges, ended where they leave a picture 100 pixels wide.
  const Ring near{
      {10, 10}, {100, 10 + 90 * (1e10 - 10) / (1e12 - 10)}, {100, 90 + 90 * (1e10 - 90) / (1e12 - 10)}, {10, 90}};
  const std::vector<int> drawn = Picture({far}, FillRule::kNonZero, 100, 100);
  const std::vector<int> expected = Picture({near}, FillRule::kNonZero, 100, 100);
  int farthest = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) farthest = std::max(farthest, std::abs(drawn[i] - expected[i]));
  EXPECT_LE(farthest, 1);
  EXPECT_NEAR(Sum(Levels({far}, FillRule::kNonZero, 100, 100)) / 255.0, 90 * 80, 1);
  for (const double radius : {1e6, 1e12, 1e300, 1e308}) {
    SCOPED_TRACE(radius);
    const std::vector<int> covered = Picture({Circle({50, 50}, radius, 64)}, FillRule::kNonZero, 100, 100);
    EXPECT_EQ(std::ranges::count(covered, 255), 100 * 100);
  }
}

}  // namespace
}  // namespace curio::desktop::vector
