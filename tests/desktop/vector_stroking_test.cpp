#include "desktop/draw/vector/stroking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>

#include "base/random.h"

namespace curio::desktop::vector {
namespace {

// How many times the rings wind round `point`: the crossings of a ray from it towards +x, each signed by the way its
// edge runs.
int Winding(const Rings& rings, Vec2 point) {
  int winding = 0;
  for (const Ring& ring : rings) {
    for (size_t i = 0; i < ring.size(); ++i) {
      Vec2 a = ring[i];
      Vec2 b = ring[(i + 1) % ring.size()];
      if ((a.y <= point.y) == (b.y <= point.y)) continue;
      double x = a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
      if (x > point.x) winding += b.y > a.y ? 1 : -1;
    }
  }
  return winding;
}

double SegmentDistance(Vec2 point, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  double length2 = ab.x * ab.x + ab.y * ab.y;
  double t = length2 > 0 ? std::clamp(((point.x - a.x) * ab.x + (point.y - a.y) * ab.y) / length2, 0.0, 1.0) : 0;
  return Distance(point, a + ab * t);
}

double LineDistance(const Line& line, Vec2 point) {
  const std::vector<Vec2>& points = line.points;
  double nearest = Distance(point, points.front());
  size_t segments = points.size() - (line.closed ? 0 : 1);
  for (size_t i = 0; i < segments; ++i)
    nearest = std::min(nearest, SegmentDistance(point, points[i], points[(i + 1) % points.size()]));
  return nearest;
}

// How far the point lies from the nearest segment that it stands beside, whose ends it does not lie beyond.
double BesideDistance(const Line& line, Vec2 point) {
  const std::vector<Vec2>& points = line.points;
  double nearest = 1e9;
  size_t segments = points.size() - (line.closed ? 0 : 1);
  for (size_t i = 0; i < segments; ++i) {
    Vec2 a = points[i];
    Vec2 ab = points[(i + 1) % points.size()] - a;
    double along = (point.x - a.x) * ab.x + (point.y - a.y) * ab.y;
    if (along > 0 && along < ab.x * ab.x + ab.y * ab.y) nearest = std::min(nearest, SegmentDistance(point, a, a + ab));
  }
  return nearest;
}

// Samples a grid about the line, and expects the rings to wind all one way, round every point well within half the
// width of a segment that it stands beside and round no point well beyond the farthest reach of a join or an end.
// A round pen covers exactly what lies within half its width of the line, but for the flattening of its arcs.
void ExpectStroke(const Line& line, const Stroke& stroke) {
  Rings rings = StrokeLines({line}, stroke);
  double half = stroke.width / 2;
  bool round = stroke.join == Join::kRound && stroke.cap == Cap::kRound;
  double reach = half * std::max({1.0, stroke.join == Join::kMiter ? stroke.miter_limit : 1,
                                  stroke.cap == Cap::kSquare ? std::sqrt(2.0) : 1});
  double low_x = 1e9, low_y = 1e9, high_x = -1e9, high_y = -1e9;
  for (Vec2 point : line.points) {
    low_x = std::min(low_x, point.x), low_y = std::min(low_y, point.y);
    high_x = std::max(high_x, point.x), high_y = std::max(high_y, point.y);
  }
  int misses = 0, positive = 0, negative = 0;
  std::string first_miss;
  for (double y = low_y - reach - 1; y <= high_y + reach + 1; y += 0.29) {
    for (double x = low_x - reach - 1; x <= high_x + reach + 1; x += 0.31) {
      double distance = LineDistance(line, {x, y});
      int winding = Winding(rings, {x, y});
      positive += winding > 0, negative += winding < 0;
      double within = round ? distance : BesideDistance(line, {x, y});
      bool wrong = (within <= half - 0.2 && winding == 0) || (distance >= reach + 0.2 && winding != 0);
      if (wrong && misses++ == 0)
        first_miss = std::to_string(x) + ", " + std::to_string(y) + " winds " + std::to_string(winding);
    }
  }
  EXPECT_EQ(misses, 0) << "first at " << first_miss;
  EXPECT_TRUE(positive == 0 || negative == 0) << positive << " points wound one way and " << negative << " the other";
}

// Points along a circle about `center`, from `from` radians through `sweep` more.
std::vector<Vec2> Circle(Vec2 center, double radius, double from, double sweep, int count) {
  std::vector<Vec2> points;
  for (int i = 0; i < count; ++i) {
    double angle = from + sweep * i / (count - 1);
    points.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
  }
  return points;
}

TEST(StrokingTest, RoundPenCoversWhatLiesWithinHalfItsWidth) {
  struct Case {
    const char* name;
    Line line;
    double width;
  };
  const Case cases[] = {
      {"a point", {{{5, 5}}}, 6},
      {"a point repeated, closed", {{{5, 5}, {5, 5}, {5, 5}}, true}, 3},
      {"a segment", {{{0, 0}, {30, 10}}}, 4},
      {"a zig-zag that turns almost back", {{{0, 0}, {40, 1}, {0, 2}, {40, 3}, {0, 4.5}, {40, 5}}}, 3},
      {"back-tracking along itself", {{{0, 0}, {20, 0}, {5, 0}, {30, 0}, {30, 0}, {10, 0}}}, 4},
      {"back-tracking nearly along itself", {{{0, 0}, {20, 0}, {0, 0.01}, {20, 0.03}}}, 5},
      {"a flattened curve", {Circle({40, 40}, 30, 0, 5, 200)}, 8},
      {"a curve tighter than the pen", {Circle({10, 10}, 3, 0, 10, 300)}, 10},
      {"a closed square", {{{0, 0}, {30, 0}, {30, 30}, {0, 30}}, true}, 6},
      {"a closed triangle", {{{0, 0}, {30, 4}, {12, 25}}, true}, 4},
      {"a closed flattened circle", {Circle({20, 20}, 15, 0, 2 * std::numbers::pi * 0.99, 120), true}, 5},
      {"a crossing star", {Circle({20, 20}, 18, 0, 4 * std::numbers::pi * 0.8, 5), true}, 3},
      {"a closed line of two points", {{{0, 0}, {20, 5}}, true}, 4},
      {"a hairline", {{{0, 0}, {10, 3}, {2, 8}}}, 0.3},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ExpectStroke(test.line, {.width = test.width, .cap = Cap::kRound, .join = Join::kRound});
  }
}

TEST(StrokingTest, CoversWhatLiesBesideRandomLinesWithinHalfTheWidth) {
  Random random(7);
  for (int round = 0; round < 80; ++round) {
    Line line{.closed = random.Chance(0.3)};
    int count = random.Int(2, 12);
    bool walk = random.Chance(0.4);
    Vec2 point{random.Real(0, 40), random.Real(0, 40)};
    for (int i = 0; i < count; ++i) {
      line.points.push_back(point);
      point = walk ? point + Vec2{random.Real(-1.5, 1.5), random.Real(-1.5, 1.5)}
                   : Vec2{random.Real(0, 40), random.Real(0, 40)};
    }
    SCOPED_TRACE("round " + std::to_string(round));
    const Stroke stroke{.width = random.Real(0.5, 12),
                        .cap = random.Pick(std::vector{Cap::kButt, Cap::kRound, Cap::kSquare}),
                        .join = random.Pick(std::vector{Join::kMiter, Join::kRound, Join::kBevel}),
                        .miter_limit = random.Real(1, 10)};
    ExpectStroke(line, stroke);
  }
}

Line Segment(Vec2 from, Vec2 to) { return {{from, to}}; }

// A corner at the origin whose arms, 20 long, open 60 degrees towards +x: its miter is twice the width.
const Line kCorner{{{20 * std::cos(std::numbers::pi / 6), 10}, {0, 0}, {20 * std::cos(std::numbers::pi / 6), -10}}};
const Line kSquare{{{0, 0}, {40, 0}, {40, 40}, {0, 40}}, true};

TEST(StrokingTest, CoversChosenPoints) {
  const Stroke miter{.width = 4};
  const Stroke bevel{.width = 4, .join = Join::kBevel};
  const Stroke round{.width = 4, .cap = Cap::kRound, .join = Join::kRound};
  const Stroke square{.width = 4, .cap = Cap::kSquare};
  const Stroke low_miter{.width = 4, .miter_limit = 1.9};
  const Line dot{{{10, 10}}};
  const Line across = Segment({0, 0}, {100, 0});
  const Line diagonal = Segment({0, 0}, {100, 100});
  const Line bend{{{0, 0}, {40, 0}, {40, 40}}};
  auto dashed = [](Stroke stroke, std::vector<double> dashes, double offset = 0) {
    stroke.width = 2;
    stroke.dashes = std::move(dashes);
    stroke.dash_offset = offset;
    return stroke;
  };
  const Vec2 dot_along = Vec2{1, 1} * (20 / std::sqrt(2.0));  // The second dot of a dash of none every 20.
  struct Case {
    const char* name;
    Lines lines;
    Stroke stroke;
    Vec2 point;
    bool covered;
  };
  const Case cases[] = {
      {"a miter within the limit reaches its tip", {kCorner}, miter, {-3.9, 0}, true},
      {"a miter within the limit goes no further", {kCorner}, miter, {-4.1, 0}, false},
      {"a miter over the limit is bevelled", {kCorner}, low_miter, {-1.1, 0}, false},
      {"a miter over the limit keeps the bevel", {kCorner}, low_miter, {-0.9, 0}, true},
      {"a bevel goes straight across", {kCorner}, bevel, {-1.1, 0}, false},
      {"a bevel covers the corner", {kCorner}, bevel, {-0.9, 0}, true},
      {"a round join reaches half the width", {kCorner}, round, {-1.9, 0}, true},
      {"a round join goes no further", {kCorner}, round, {-2.1, 0}, false},
      {"the inside of a corner", {kCorner}, miter, {1, 0}, true},
      {"the inside of a corner after a short segment",
       {{{{-3.5, 0}, {0, 0}, {10, 10 * std::sqrt(3.0)}}}},
       {.width = 10},
       {-4, 2.6},
       true},
      {"between a corner's arms", {kCorner}, miter, {15, 0}, false},
      {"a butt end starts at its point", {across}, miter, {0.1, 1.9}, true},
      {"a butt end does not reach back", {across}, miter, {-0.1, 0}, false},
      {"a butt end does not reach on", {across}, miter, {100.1, 0}, false},
      {"a segment is as wide as the pen", {across}, miter, {50, 2.1}, false},
      {"a square end reaches back", {across}, square, {-1.9, 1.9}, true},
      {"a square end goes no further back", {across}, square, {-2.1, 0}, false},
      {"a square end reaches on", {across}, square, {101.9, -1.9}, true},
      {"a square end goes no further on", {across}, square, {102.1, 0}, false},
      {"a round end reaches back", {across}, round, {-1.9, 0}, true},
      {"a round end is round", {across}, round, {-1.5, 1.5}, false},
      {"a round dot", {dot}, round, {11.3, 11.3}, true},
      {"a round dot is round", {dot}, round, {11.5, 11.5}, false},
      {"a square dot lies along the axes", {dot}, square, {11.9, 8.1}, true},
      {"a square dot is as wide as the pen", {dot}, square, {12.1, 10}, false},
      {"a closed line joins at its first point", {kSquare}, miter, {-1.9, -1.9}, true},
      {"a closed line is bevelled at its first point", {kSquare}, bevel, {-1.9, -1.9}, false},
      {"a closed line's bevel covers its first point", {kSquare}, bevel, {-0.9, -0.9}, true},
      {"a closed line's side", {kSquare}, miter, {1.9, 20}, true},
      {"a closed line's hole is empty", {kSquare}, miter, {2.1, 20}, false},
      {"a closed line's middle is empty", {kSquare}, miter, {20, 20}, false},
      {"a dash", {across}, dashed(miter, {10, 5}), {5, 0}, true},
      {"a gap", {across}, dashed(miter, {10, 5}), {12, 0}, false},
      {"the next dash", {across}, dashed(miter, {10, 5}), {20, 0}, true},
      {"the next gap", {across}, dashed(miter, {10, 5}), {27, 0}, false},
      {"the dashes of a second line start again",
       {across, Segment({0, 10}, {97, 10})},
       dashed(miter, {10, 5}),
       {12, 10},
       false},
      {"an offset moves a dash back", {across}, dashed(miter, {10, 5}, 3), {8, 0}, false},
      {"an offset moves the next dash back", {across}, dashed(miter, {10, 5}, 3), {13, 0}, true},
      {"a negative offset moves a gap on", {across}, dashed(miter, {10, 5}, -3), {1, 0}, false},
      {"a negative offset moves a dash on", {across}, dashed(miter, {10, 5}, -3), {4, 0}, true},
      {"an offset past the dashes' length wraps", {across}, dashed(miter, {10, 5}, 33), {8, 0}, false},
      {"one length is dash and gap", {across}, dashed(miter, {10}), {15, 0}, false},
      {"one length then dash again", {across}, dashed(miter, {10}), {25, 0}, true},
      {"three lengths laid twice: the third is a dash", {across}, dashed(miter, {10, 5, 2}), {16, 0}, true},
      {"three lengths laid twice: then the first is a gap", {across}, dashed(miter, {10, 5, 2}), {20, 0}, false},
      {"three lengths laid twice: then the second a dash", {across}, dashed(miter, {10, 5, 2}), {30, 0}, true},
      {"three lengths laid twice: then the third a gap", {across}, dashed(miter, {10, 5, 2}), {33, 0}, false},
      {"a negative length leaves the line solid", {across}, dashed(miter, {10, -5}), {12, 0}, true},
      {"lengths of none leave the line solid", {across}, dashed(miter, {0, 0}), {50, 0}, true},
      {"dashes have their ends", {across}, dashed(square, {10, 5}), {10.9, 0}, true},
      {"a dash of none with a round end is a dot", {across}, dashed(round, {0, 10}), {10, 0.9}, true},
      {"a dot of a dash is as wide as the pen", {across}, dashed(round, {0, 10}), {10, 1.1}, false},
      {"between the dots of dashes", {across}, dashed(round, {0, 10}), {5, 0}, false},
      {"the dashes of none start at the line's start", {across}, dashed(round, {0, 10}), {-0.9, 0}, true},
      {"a dash of none with a butt end is nothing", {across}, dashed(miter, {0, 10}), {10, 0}, false},
      {"a square dot of a dash lies along the line",
       {diagonal},
       dashed(square, {0, 20}),
       dot_along + Vec2{1.3, 0},
       true},
      {"a square dot of a dash reaches as far",
       {diagonal},
       dashed(square, {0, 20}),
       dot_along + Vec2{1, 1} * (0.9 / std::sqrt(2.0)),
       true},
      {"a square dot of a dash goes no further",
       {diagonal},
       dashed(square, {0, 20}),
       dot_along + Vec2{1, 1} * (1.1 / std::sqrt(2.0)),
       false},
      {"a dash keeps its corner", {bend}, dashed(miter, {50, 10}), {40.9, -0.9}, true},
      {"a dash turns the corner", {bend}, dashed(miter, {50, 10}), {40, 5}, true},
      {"the gap after a corner", {bend}, dashed(miter, {50, 10}), {40, 15}, false},
      {"a closed line's dashes run on its last segment", {kSquare}, dashed(miter, {30, 10}), {0, 35}, true},
      {"a closed line's gaps run on its last segment", {kSquare}, dashed(miter, {30, 10}), {0, 5}, false},
      {"a closed line's first dash ends", {kSquare}, dashed(miter, {30, 10}), {30.1, 0}, false},
      {"a closed line's dashes do not join at its first point",
       {kSquare},
       dashed(miter, {30, 10}, 5),
       {-0.5, -0.5},
       false},
      {"a closed line's dashes run up to its first point", {kSquare}, dashed(miter, {30, 10}, 5), {0.5, 0.5}, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(Winding(StrokeLines(test.lines, test.stroke), test.point) != 0, test.covered);
  }
}

TEST(StrokingTest, DrawsNothingWithoutWidthNorForAPointWithButtEnds) {
  const Line zigzag{{{0, 0}, {10, 5}, {0, 10}}};
  EXPECT_TRUE(StrokeLines({zigzag}, {.width = 0}).empty());
  EXPECT_TRUE(StrokeLines({zigzag}, {.width = -2, .cap = Cap::kRound}).empty());
  EXPECT_TRUE(StrokeLines({{{{3, 3}, {3, 3}}}}, {.width = 4}).empty());
  EXPECT_TRUE(StrokeLines({{}}, {.width = 4, .cap = Cap::kRound}).empty());
}

TEST(StrokingTest, SkipsRepeatedPoints) {
  const Stroke stroke{.width = 3, .cap = Cap::kSquare, .join = Join::kRound};
  const Line line{{{0, 0}, {10, 0}, {10, 8}, {3, 9}}};
  const Line repeated{{{0, 0}, {0, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 8}, {3, 9}, {3, 9}}};
  EXPECT_EQ(StrokeLines({repeated}, stroke), StrokeLines({line}, stroke));
  const Line closed{{{0, 0}, {10, 0}, {10, 8}}, true};
  const Line closed_again{{{0, 0}, {10, 0}, {10, 8}, {0, 0}}, true};
  EXPECT_EQ(StrokeLines({closed_again}, stroke), StrokeLines({closed}, stroke));
}

// One ring for an open line, two for a closed one; a curve that turns a little at each point takes no points of arcs
// there, and none on its inner side: two on its outer side and one on its inner side for each point.
TEST(StrokingTest, LaysEachLineInFewRingsOfFewPoints) {
  const Stroke stroke{.width = 10, .cap = Cap::kRound, .join = Join::kRound};
  const Line curve{Circle({0, 0}, 200, 0, 2, 200)};
  Rings open = StrokeLines({curve}, stroke);
  ASSERT_EQ(open.size(), 1u);
  // Each round end of a radius of 5 takes 7 points between its sides.
  EXPECT_LE(open.front().size(), 3 * curve.points.size() + 2 * 7 + 4);
  Rings closed = StrokeLines({{Circle({0, 0}, 200, 0, 2 * std::numbers::pi * 0.99, 300), true}}, stroke);
  ASSERT_EQ(closed.size(), 2u);
  EXPECT_LE(closed[0].size() + closed[1].size(), 3 * 300 + 2 * 7 + 4);
}

using Kind = svg::PathPiece::Kind;
svg::PathPiece Move(Vec2 to) { return {Kind::kMove, false, false, to, {}, {}}; }
svg::PathPiece To(Vec2 to) { return {Kind::kLine, false, false, to, {}, {}}; }
svg::PathPiece Close(Vec2 start) { return {Kind::kClose, false, false, start, {}, {}}; }
svg::PathPiece Arc(double radius, bool sweep, Vec2 to) { return {Kind::kArc, false, sweep, to, {radius, radius}, {}}; }

// A stroke is laid in its shape's own units, its width, ends, joins and dashes among them, and then mapped to pixels:
// each point, given in the shape's units, is covered or not as SVG says, under maps that stretch one way more than
// the other, skew, turn or flip.
TEST(StrokingTest, StrokesAPathInItsOwnUnits) {
  const Transform tall{1, 0, 0, 3, 2, 1};
  const Transform skewed{1, 0, 1, 1, 0, 0};
  const Transform turned = Transform::Of({40, 40}, {2, 0.5}, 0.6);
  const Transform flipped{-2, 0, 0, 1, 50, 0};
  const svg::Path across{Move({0, 0}), To({10, 0})};
  const svg::Path down{Move({0, 0}), To({0, 10})};
  const svg::Path bend{Move({0, 0}), To({10, 0}), To({10, 10})};
  const svg::Pen pen{.width = 2};
  const svg::Pen square{.width = 2, .cap = Cap::kSquare};
  const svg::Pen round{.width = 2, .cap = Cap::kRound, .join = Join::kRound};
  const svg::Pen dashed{.width = 2, .dashes = {4, 2}, .dash_offset = 1};
  struct Case {
    const char* name;
    svg::Path path;
    svg::Pen pen;
    Transform to_pixels;
    Vec2 point;
    bool covered;
  };
  const Case cases[] = {
      {"a line is as wide as its units, three times as tall", across, pen, tall, {5, 0.95}, true},
      {"and no wider", across, pen, tall, {5, 1.05}, false},
      {"an upright line keeps its width across", down, pen, tall, {0.95, 5}, true},
      {"and no more", down, pen, tall, {1.05, 5}, false},
      {"a butt end under a skew is skewed", across, pen, skewed, {9.95, 0.95}, true},
      {"it ends where its units end", across, pen, skewed, {10.05, 0.95}, false},
      {"and begins there", across, pen, skewed, {-0.05, -0.95}, false},
      {"a square end reaches on in units", across, square, turned, {10.95, 0.95}, true},
      {"no further", across, square, turned, {11.05, 0}, false},
      {"a miter under a flip", bend, pen, flipped, {10.95, -0.95}, true},
      {"a miter goes no further", bend, pen, flipped, {11.05, -1.05}, false},
      {"a round end under a stretch", across, round, turned, {10.95, 0}, true},
      {"a round end is round in units", across, round, turned, {10.75, 0.75}, false},
      {"a dash in units", across, dashed, tall, {2, 0}, true},
      {"a gap in units", across, dashed, tall, {4, 0}, false},
      {"the dash after it", across, dashed, tall, {5.5, 0}, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(Winding(StrokePath(test.path, test.pen, test.to_pixels), test.to_pixels.Apply(test.point)) != 0,
              test.covered);
  }
}

// A moveto alone draws nothing; a part that draws but stays where it is lays a dot for a round or square end, its
// square along the axes of the shape's units.
TEST(StrokingTest, DrawsADotForAPartOfNoLength) {
  const Transform turned = Transform::Of({20, 20}, {3, 1}, 0.5);
  const svg::Pen butt{.width = 4};
  const svg::Pen round{.width = 4, .cap = Cap::kRound};
  const svg::Pen square{.width = 4, .cap = Cap::kSquare};
  const svg::Path line_to{Move({5, 5}), To({5, 5})};
  const svg::Path closed{Move({5, 5}), Close({5, 5})};
  const svg::Path arc{Move({5, 5}), Arc(3, true, {5, 5})};
  struct Case {
    const char* name;
    svg::Path path;
    svg::Pen pen;
    std::size_t rings;
    Vec2 point;
    bool covered;
  };
  const Case cases[] = {
      {"a lone moveto draws nothing", {Move({5, 5})}, round, 0, {5, 5}, false},
      {"nor movetos in a row", {Move({5, 5}), Move({9, 9})}, square, 0, {9, 9}, false},
      {"a line to its point, round", line_to, round, 1, {6.3, 6.3}, true},
      {"a round dot is round", line_to, round, 1, {6.5, 6.5}, false},
      {"a line to its point, square", line_to, square, 1, {6.9, 6.9}, true},
      {"a square dot is as wide as the pen", line_to, square, 1, {7.1, 5}, false},
      {"a close at its point, square", closed, square, 1, {3.1, 6.9}, true},
      {"an arc to its point, round", arc, round, 1, {5, 6.9}, true},
      {"a butt end draws nothing", line_to, butt, 0, {5, 5}, false},
      {"a moveto before a line draws only the line", {Move({0, 0}), Move({5, 5}), To({9, 5})}, round, 1, {0, 0}, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Rings rings = StrokePath(test.path, test.pen, turned);
    EXPECT_EQ(rings.size(), test.rings);
    EXPECT_EQ(Winding(rings, turned.Apply(test.point)) != 0, test.covered);
  }
}

// However much the map enlarges it, a stroke's round parts are laid within the flatness of the true ones in pixels.
TEST(StrokingTest, LaysRoundPartsWithinTheFlatnessInPixels) {
  const Transform enlarged = Transform::Of({0, 0}, {500, 200}, 0.3);
  const svg::Pen round{.width = 0.2, .cap = Cap::kRound, .join = Join::kRound};
  // A circle of radius 1 about the origin, as two arcs, and a dot.
  const svg::Path circle{Move({1, 0}), Arc(1, true, {-1, 0}), Arc(1, true, {1, 0}), Close({1, 0})};
  const svg::Path dot{Move({3, 0}), To({3, 0})};
  const Rings rings = StrokePath(circle, round, enlarged);
  const Rings dots = StrokePath(dot, round, enlarged);
  const std::optional<Transform> back = enlarged.Inverse();
  ASSERT_TRUE(back);
  int misses = 0;
  for (int i = 0; i < 720; ++i) {
    const double angle = 2 * kPi * i / 720;
    const Vec2 way{std::cos(angle), std::sin(angle)};
    // How far along `way` in units a pixel's length is at that point, near enough.
    const auto pixels = [&](Vec2 at, double length) {
      const Vec2 mapped = enlarged.Apply(at + way) - enlarged.Apply(at);
      return at + way * (length / std::hypot(mapped.x, mapped.y));
    };
    for (const auto& [centre, radius, stroke] :
         {std::tuple{Vec2{0, 0}, 0.9, &rings}, std::tuple{Vec2{0, 0}, 1.1, &rings},
          std::tuple{Vec2{3, 0}, 0.1, &dots}}) {
      const Vec2 edge = centre + way * radius;
      const bool inner = radius == 0.9;
      // Just inside, a tenth of a pixel and a little more, is covered; just outside is not.
      const Vec2 inside = pixels(edge, (inner ? 0.12 : -0.12));
      const Vec2 outside = pixels(edge, (inner ? -0.12 : 0.12));
      misses += Winding(*stroke, enlarged.Apply(inside)) == 0;
      misses += Winding(*stroke, enlarged.Apply(outside)) != 0;
    }
  }
  EXPECT_EQ(misses, 0);
}

// Dashes are laid only where they may be seen, however many the line holds, and keep their places along it where it
// leaves what is seen and comes back: here a line that runs two million pixels out and back across a picture of 100.
// A dashed circle of any size lays its dashes where they are seen as far along it as SVG says, and within the flatness
// of it: here its top dips 50 pixels into a band 100 high, and each dash and each gap a unit long is tried at its
// middle, on the true circle.
TEST(StrokingTest, DashesAlongACurveOfAnySizeKeepTheirPlaces) {
  const Band seen{0, 100, 1000};
  for (const double radius : {200.0, 2e4, 1e6}) {
    SCOPED_TRACE(radius);
    const Vec2 centre{500, 50 + radius};
    const Vec2 start{centre.x + radius, centre.y};
    const svg::Path circle{Move(start), Arc(radius, true, {centre.x - radius, centre.y}), Arc(radius, true, start),
                           Close(start)};
    const Rings rings = StrokePath(circle, {.width = 1, .dashes = {1, 1}}, {}, seen);
    EXPECT_LE(rings.size(), 1'000U);
    // The top of the circle lies three quarters of the way round it, the way that it runs.
    const double top = 1.5 * kPi * radius;
    int tried = 0;
    for (double along = 2 * std::floor((top - 600) / 2) + 0.5; along < top + 600; along += 1) {
      const double angle = along / radius;
      const Vec2 point = centre + Vec2{std::cos(angle), std::sin(angle)} * radius;
      if (point.x < 1 || point.x > 999 || point.y > 99) continue;
      ++tried;
      const bool dash = std::fmod(along, 2.0) < 1;
      ASSERT_EQ(Winding(rings, point) != 0, dash) << along;
    }
    EXPECT_GT(tried, 250);
  }
}

TEST(StrokingTest, LaysDashesWhereTheyAreSeenAndKeepsTheirPlaces) {
  const Band seen{0, 100, 100};
  const svg::Path out_and_back{Move({0, 50}), To({1e6, 50}), To({1e6, 60}), To({0, 60})};
  const svg::Pen pen{.width = 2, .dashes = {3, 2}};
  const Rings rings = StrokePath(out_and_back, pen, {}, seen);
  EXPECT_LE(rings.size(), 60U);
  // Along the way back, a point at x stands 2,000,010 - x along the line.
  struct Case {
    Vec2 point;
    bool covered;
  };
  const Case cases[] = {{{1, 50}, true},    {{3.5, 50}, false},  {{5.5, 50}, true},   {{98.5, 50}, false},
                        {{49.5, 60}, true}, {{46.5, 60}, false}, {{45.5, 60}, false}, {{44.5, 60}, true},
                        {{2.5, 60}, true},  {{1.5, 60}, false}};
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.point.x) + ", " + std::to_string(test.point.y));
    EXPECT_EQ(Winding(rings, test.point) != 0, test.covered);
  }
  // A circle as wide as numbers go, dashed, under a scale that puts its dashes far beyond counting, lays nothing, at
  // once; so does a path with a point that is no number.
  const double huge = 1e308;
  const svg::Path circle{Move({huge, 0}), Arc(huge, true, {-huge, 0}), Arc(huge, true, {huge, 0}), Close({huge, 0})};
  EXPECT_TRUE(
      StrokePath(circle, {.width = 1, .dashes = {65536, 65536}}, Transform::Of({}, {1e7, 1e7}, 0), seen).empty());
  // Every dash of a stroke within 100,000 is laid, to the last gap; past them, which the measure tells, the rest of the
  // line is laid solid.
  const Rings within =
      StrokePath({Move({0, 50}), To({99.99, 50})}, {.width = 2, .dashes = {0.0005, 0.0005}}, {}, Band{0, 100, 1000});
  EXPECT_EQ(within.size(), 99'990U);
  EXPECT_NE(Winding(within, {99.9882, 50}), 0);
  EXPECT_EQ(Winding(within, {99.9898, 50}), 0);
  const Rings fine =
      StrokePath({Move({0, 50}), To({1000, 50})}, {.width = 2, .dashes = {0.004, 0.004}}, {}, Band{0, 100, 1000});
  EXPECT_LE(fine.size(), 100'002U);
  EXPECT_NE(Winding(fine, {999.999, 50}), 0);
  EXPECT_EQ(Winding(fine, {0.006, 50}), 0);
  EXPECT_TRUE(StrokePath({Move({0, 0}), To({NAN, 5}), To({9, 9})},
                         {.width = 2, .cap = Cap::kRound, .join = Join::kRound}, {}, seen)
                  .empty());
}

}  // namespace
}  // namespace curio::desktop::vector
