#include "desktop/draw/vector/flattening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "desktop/draw/vector/area_fill.h"
#include "desktop/draw/vector/flattening_text.h"

namespace curio::desktop::vector {
namespace {

const Transform kIdentity;
// Turned a third of a right angle and moved: it keeps lengths, so a shape keeps its points' count under it.
const Transform kTurned = Transform::Of({30, -20}, {1, 1}, kPi / 6);
const Transform kSheared{2, 0.5, 1.5, 1, 7, 3};

double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

double DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 along = b - a;
  const double length2 = Dot(along, along);
  const double t = length2 > 0 ? std::clamp(Dot(p - a, along) / length2, 0.0, 1.0) : 0.0;
  const Vec2 off = p - (a + along * t);
  return std::sqrt(Dot(off, off));
}

// A curve, as so many points along it that its chords lie within a thousandth of the flatness of it.
using Curve = std::vector<Vec2>;

Curve Sample(const std::function<Vec2(double)>& at, int count = 20000) {
  Curve curve;
  for (int i = 0; i <= count; ++i) curve.push_back(at(static_cast<double>(i) / count));
  return curve;
}

double DistanceToCurve(Vec2 p, const Curve& curve) {
  double nearest = INFINITY;
  for (std::size_t i = 1; i < curve.size(); ++i)
    nearest = std::min(nearest, DistanceToSegment(p, curve[i - 1], curve[i]));
  return nearest;
}

// How far the chords of a line stray from a curve at most, at points along each of them.
double Stray(const Line& line, const Curve& curve) {
  double farthest = 0;
  const std::size_t chords = line.points.size() - (line.closed ? 0 : 1);
  for (std::size_t i = 0; i < chords; ++i) {
    const Vec2 a = line.points[i];
    const Vec2 b = line.points[(i + 1) % line.points.size()];
    for (double t : {0.0, 0.25, 0.5, 0.75}) farthest = std::max(farthest, DistanceToCurve(a + (b - a) * t, curve));
  }
  return farthest;
}

Curve Ellipse(Vec2 centre, double rx, double ry, const Transform& to_pixels = kIdentity) {
  return Sample([=](double t) {
    return to_pixels.Apply({centre.x + rx * std::cos(2 * kPi * t), centre.y + ry * std::sin(2 * kPi * t)});
  });
}

Curve Cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  return Sample([=](double t) {
    const double u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
  });
}

void ExpectSame(const Lines& actual, const Lines& expected, const std::string& context) {
  ASSERT_EQ(actual.size(), expected.size()) << context;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].closed, expected[i].closed) << context << ", line " << i;
    ASSERT_EQ(actual[i].points.size(), expected[i].points.size()) << context << ", line " << i;
    for (std::size_t j = 0; j < actual[i].points.size(); ++j) {
      EXPECT_NEAR(actual[i].points[j].x, expected[i].points[j].x, 1e-9) << context << ", line " << i << ", point " << j;
      EXPECT_NEAR(actual[i].points[j].y, expected[i].points[j].y, 1e-9) << context << ", line " << i << ", point " << j;
    }
  }
}

// The pieces of a path, built by hand.
using Kind = svg::PathPiece::Kind;
svg::PathPiece Move(double x, double y) { return {Kind::kMove, false, false, {x, y}, {}, {}}; }
svg::PathPiece To(double x, double y) { return {Kind::kLine, false, false, {x, y}, {}, {}}; }
svg::PathPiece Quad(Vec2 control, Vec2 to) { return {Kind::kQuad, false, false, to, control, {}}; }
svg::PathPiece Cubic(Vec2 control1, Vec2 control2, Vec2 to) {
  return {Kind::kCubic, false, false, to, control1, control2};
}
svg::PathPiece Arc(Vec2 radii, double degrees, bool large, bool sweep, Vec2 to) {
  return {Kind::kArc, large, sweep, to, radii, {degrees, 0}};
}
svg::PathPiece Close(Vec2 start) { return {Kind::kClose, false, false, start, {}, {}}; }

// A path lays just what its data lays: lines, curves and arcs, through any map.
TEST(FlattenPathTest, LaysAPathAsItsDataDraws) {
  const struct {
    svg::Path path;
    const char* data;
  } cases[] = {
      {{Move(10, 20), To(30, 40), To(30, 0)}, "M10 20 L30 40 L30 0"},
      {{Move(0, 0), To(10, 0), To(10, 10), Close({0, 0}), To(0, 10)}, "M0 0L10 0L10 10ZL0 10"},
      {{Move(0, 0), Cubic({0, 10}, {10, 10}, {10, 0}), Quad({15, -10}, {20, 0})}, "M0 0 C0 10 10 10 10 0 Q15 -10 20 0"},
      {{Move(0, 0), Arc({50, 50}, 0, true, true, {60, 0})}, "M0 0 A50 50 0 1 1 60 0"},
      {{Move(0, 0), Arc({20, 10}, 90, false, true, {0, 40})}, "M0 0 A20 10 90 0 1 0 40"},
      {{Move(0, 0), Arc({-5, -5}, 0, false, true, {10, 0})}, "M0 0 A5 5 0 0 1 10 0"},
      {{Move(0, 0), Arc({1, 1}, 0, false, false, {10, 0})}, "M0 0 A5 5 0 0 0 10 0"},
      {{Move(0, 0), Arc({0, 5}, 0, false, true, {10, 0})}, "M0 0 L10 0"},
      {{Move(4, 4), Close({4, 4})}, "M4 4z"},
      {{Move(0, 0), To(0, 0), To(5, 0), To(5, 0)}, "M0 0L5 0"},
      {{Move(2, 2), To(10, 2), Close({2, 2}), Move(7, 7), To(8, 7)}, "M2 2l8 0z m5 5 l1 0"},
  };
  for (const auto& c : cases) {
    ExpectSame(FlattenPath(c.path, kIdentity), FlattenPath(c.data, kIdentity), c.data);
    ExpectSame(FlattenPath(c.path, kSheared), FlattenPath(c.data, kSheared), c.data);
  }
}

// A part that is only a moveto lays nothing, where one that draws and stays at its point lays that point.
TEST(FlattenPathTest, LaysNothingForALoneMoveto) {
  const struct {
    const char* name;
    svg::Path path;
    Lines expected;
  } cases[] = {
      {"a lone moveto", {Move(1, 1)}, {}},
      {"movetos in a row", {Move(1, 1), Move(2, 2), To(3, 3), Move(4, 4)}, {{{{2, 2}, {3, 3}}, false}}},
      {"a line to where it stands", {Move(1, 1), To(1, 1)}, {{{{1, 1}}, false}}},
      {"a close where it stands", {Move(1, 1), Close({1, 1})}, {{{{1, 1}}, true}}},
      {"an arc to where it stands", {Move(1, 1), Arc({5, 5}, 0, false, true, {1, 1})}, {{{{1, 1}}, false}}},
      {"nothing", {}, {}},
  };
  for (const auto& c : cases) ExpectSame(FlattenPath(c.path, kIdentity), c.expected, c.name);
}

TEST(FlattenPathTest, LaysStraightCommands) {
  const struct {
    const char* data;
    Lines expected;
  } cases[] = {
      {"M10 20 L30 40", {{{{10, 20}, {30, 40}}, false}}},
      {"m10 20 l5 5 l5 -5", {{{{10, 20}, {15, 25}, {20, 20}}, false}}},
      {"M0 0 10 0 10 10", {{{{0, 0}, {10, 0}, {10, 10}}, false}}},
      {"m1 1 2 2,3 3", {{{{1, 1}, {3, 3}, {6, 6}}, false}}},
      {"M1.5.5L-1-2", {{{{1.5, 0.5}, {-1, -2}}, false}}},
      {"M1e1,2E-1 l+2 0 L.5e+1-3", {{{{10, 0.2}, {12, 0.2}, {5, -3}}, false}}},
      {"\tM 0,0\nH10 V10 H0 z", {{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true}}},
      {"M0 0h10v10h-10v-10z", {{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true}}},
      {"M0 0L10 0L10 10ZL0 10", {{{{0, 0}, {10, 0}, {10, 10}}, true}, {{{0, 0}, {0, 10}}, false}}},
      {"M2 2l8 0z m5 5 l1 0", {{{{2, 2}, {10, 2}}, true}, {{{7, 7}, {8, 7}}, false}}},
      {"M1 1M2 2L3 3", {{{{1, 1}}, false}, {{{2, 2}, {3, 3}}, false}}},
      {"M0 0L0 0L5 0L5 0", {{{{0, 0}, {5, 0}}, false}}},
      {"M4 4z", {{{{4, 4}}, true}}},
      {"M0 0L1 0zz", {{{{0, 0}, {1, 0}}, true}}},
      // Faults: what came before them is kept.
      {"M0 0L10 0X20 20", {{{{0, 0}, {10, 0}}, false}}},
      {"M0 0L10 0L20", {{{{0, 0}, {10, 0}}, false}}},
      {"M0 0L10 0 20", {{{{0, 0}, {10, 0}}, false}}},
      {"M0 0L10 0z 5 5", {{{{0, 0}, {10, 0}}, true}}},
      {"M0 0L1-", {{{{0, 0}}, false}}},
      {"M0 0H", {{{{0, 0}}, false}}},
      {"M0 0A5 5 0 2 0 10 0", {{{{0, 0}}, false}}},
      {"L10 10", {}},
      {"10 10", {}},
      {"M", {}},
      {"", {}},
  };
  for (const auto& c : cases) ExpectSame(FlattenPath(c.data, kIdentity), c.expected, c.data);
}

// Each path with the ones that it must lay just as.
TEST(FlattenPathTest, LaysCurvesAsTheirAbsoluteForms) {
  const struct {
    const char* data;
    const char* same_as;
  } cases[] = {
      {"m0 0 c0 10 10 10 10 0 s10 -10 10 0", "M0 0 C0 10 10 10 10 0 C10 -10 20 -10 20 0"},
      {"M0 0 C0 10 10 10 10 0 S20 -10 20 0 S30 10 40 0", "M0 0 C0 10 10 10 10 0 C10 -10 20 -10 20 0 C20 10 30 10 40 0"},
      {"M0 0 L10 0 S20 -10 20 0", "M0 0 L10 0 C10 0 20 -10 20 0"},
      {"M0 0 Q5 10 10 0 S20 -10 20 0", "M0 0 Q5 10 10 0 C10 0 20 -10 20 0"},
      {"M0 0 Q5 10 10 0 T20 0 T30 0", "M0 0 Q5 10 10 0 Q15 -10 20 0 Q25 10 30 0"},
      {"m0 0 q5 10 10 0 t10 0", "M0 0 Q5 10 10 0 Q15 -10 20 0"},
      {"M0 0 C0 10 10 10 10 0 T20 0", "M0 0 C0 10 10 10 10 0 L20 0"},
      {"M0 0 Z T10 10", "M0 0 Z L10 10"},
      {"M10 10 a5 5 0 0 1 10 0", "M10 10 A5 5 0 0 1 20 10"},
      {"M0 0a5 5 0 1010 10", "M0 0 A5 5 0 1 0 10 10"},
      {"M0 0a5,5,0,1,0,10,10", "M0 0 A5 5 0 1 0 10 10"},
      {"M0 0 A-5 -5 0 0 1 10 0", "M0 0 A5 5 0 0 1 10 0"},
      {"M0 0 A1 1 0 0 1 10 0", "M0 0 A5 5 0 0 1 10 0"},
      {"M0 0 A2 1 0 1 1 10 0", "M0 0 A5 2.5 0 0 1 10 0"},
      {"M0 0 A0 5 0 0 1 10 0", "M0 0 L10 0"},
      {"M0 0 A5 5 0 0 1 0 0", "M0 0"},
      {"M0 0 Q5 0 10 0", "M0 0 L10 0"},
      {"M0 0 C3 0.05 7 -0.05 10 0", "M0 0 L10 0"},
      {"M0 0 C0 0 10 0 10 0", "M0 0 L10 0"},
  };
  for (const auto& c : cases) {
    ExpectSame(FlattenPath(c.data, kIdentity), FlattenPath(c.same_as, kIdentity), c.data);
    ExpectSame(FlattenPath(c.data, kSheared), FlattenPath(c.same_as, kSheared), c.data);
  }
}

TEST(FlattenPathTest, LaysArcsOnTheirEllipses) {
  const struct {
    const char* data;
    Vec2 from, to;
    Vec2 centre;
    double rx, ry, degrees;
    // A point that the arc passes through, which tells its side and its size.
    Vec2 through;
  } cases[] = {
      {"M0 0 A50 50 0 0 1 100 0", {0, 0}, {100, 0}, {50, 0}, 50, 50, 0, {50, -50}},
      {"M0 0 A50 50 0 0 0 100 0", {0, 0}, {100, 0}, {50, 0}, 50, 50, 0, {50, 50}},
      {"M0 0 A10 10 0 0 0 100 0", {0, 0}, {100, 0}, {50, 0}, 50, 50, 0, {50, 50}},
      {"M0 0 A50 50 0 1 1 60 0", {0, 0}, {60, 0}, {30, -40}, 50, 50, 0, {30, -90}},
      {"M0 0 A50 50 0 0 1 60 0", {0, 0}, {60, 0}, {30, 40}, 50, 50, 0, {30, -10}},
      {"M0 0 A20 10 90 0 1 0 40", {0, 0}, {0, 40}, {0, 20}, 20, 10, 90, {10, 20}},
      {"M17.32050807568877 10 A20 10 30 0 1 -5 8.660254037844387",
       {17.32050807568877, 10},
       {-5, 8.660254037844387},
       {0, 0},
       20,
       10,
       30,
       {8.7117, 13.1948}},
  };
  for (const auto& c : cases) {
    const Lines lines = FlattenPath(c.data, kIdentity);
    ASSERT_EQ(lines.size(), 1u) << c.data;
    const Line& line = lines[0];
    EXPECT_FALSE(line.closed) << c.data;
    EXPECT_EQ(line.points.front(), c.from) << c.data;
    EXPECT_EQ(line.points.back(), c.to) << c.data;
    const double cos = std::cos(Radians(c.degrees));
    const double sin = std::sin(Radians(c.degrees));
    const Vec2 centre = c.centre;
    const auto on_ellipse = [&](double t) {
      const double x = c.rx * std::cos(2 * kPi * t);
      const double y = c.ry * std::sin(2 * kPi * t);
      return Vec2{centre.x + cos * x - sin * y, centre.y + sin * x + cos * y};
    };
    const Curve ellipse = Sample(on_ellipse);
    for (Vec2 p : line.points) EXPECT_LT(DistanceToCurve(p, ellipse), 1e-3) << c.data;
    EXPECT_LE(Stray(line, ellipse), kFlatness) << c.data;
    EXPECT_LT(DistanceToCurve(c.through, line.points), kFlatness) << c.data;
  }
}

// Every chord lies within the flatness of the true curve, with few points to spare. A curve needs about the integral of
// sqrt(curvature / (8·kFlatness)) along it in chords: 71 for a circle of radius 100, 18 for a quarter of it, 18 for the
// cubic that bends at one end, 31 for the looped one and 27 for the quadratic.
TEST(FlattenTest, CurvesStayWithinTheFlatnessWithFewPoints) {
  const Transform scaled = Transform::Of({}, {3, 1}, 0);
  const Curve quarter = Cubic({100, 0}, {100, 55.23}, {55.23, 100}, {0, 100});
  const struct {
    const char* name;
    Lines lines;
    Curve curve;
    std::size_t most_points;
  } cases[] = {
      {"circle", FlattenEllipse(0, 0, 100, 100, kIdentity), Ellipse({0, 0}, 100, 100), 75},
      {"small circle", FlattenEllipse(5, 5, 2, 2, kIdentity), Ellipse({5, 5}, 2, 2), 12},
      {"ellipse", FlattenEllipse(10, 20, 100, 40, kIdentity), Ellipse({10, 20}, 100, 40), 75},
      {"stretched circle", FlattenEllipse(0, 0, 100, 100, scaled), Ellipse({0, 0}, 100, 100, scaled), 125},
      {"sheared ellipse", FlattenEllipse(10, 20, 40, 20, kSheared), Ellipse({10, 20}, 40, 20, kSheared), 80},
      {"quarter circle of a cubic", FlattenPath("M100 0C100 55.23 55.23 100 0 100", kIdentity), quarter, 20},
      {"cubic bending at one end", FlattenPath("M0 0C0 0 100 0 100 100", kIdentity),
       Cubic({0, 0}, {0, 0}, {100, 0}, {100, 100}), 23},
      {"looped cubic", FlattenPath("M0 0C150 100 -50 100 100 0", kIdentity),
       Cubic({0, 0}, {150, 100}, {-50, 100}, {100, 0}), 35},
      {"quadratic", FlattenPath("M0 0Q100 200 200 0", kIdentity), Sample([](double t) {
         return Vec2{200 * t, 400 * t * (1 - t)};
       }),
       31},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(c.lines.size(), 1u) << c.name;
    const Line& line = c.lines[0];
    EXPECT_LE(line.points.size(), c.most_points) << c.name;
    EXPECT_GE(line.points.size(), 4u) << c.name;
    EXPECT_LE(Stray(line, c.curve), kFlatness) << c.name;
    for (Vec2 p : line.points) EXPECT_LT(DistanceToCurve(p, c.curve), 1e-3) << c.name;
  }
}

TEST(FlattenRectTest, RoundsCornersByTheRadiiThatHold) {
  const std::optional<double> none;
  const struct {
    const char* name;
    std::optional<double> rx, ry;
    // The radii of the corners of a 40 by 20 rectangle at (10, 30); none for square corners.
    double corner_x, corner_y;
  } cases[] = {
      {"none", none, none, 0, 0}, {"rx alone", 5, none, 5, 5},  {"ry alone", none, 4, 4, 4},
      {"both", 6, 3, 6, 3},       {"negative rx", -3, 4, 4, 4}, {"both negative", -3, -4, 0, 0},
      {"zero rx", 0, none, 0, 0}, {"zero ry", 5, 0, 0, 0},      {"too large", 100, 100, 20, 10},
  };
  for (const auto& c : cases) {
    const Lines lines = FlattenRect(10, 30, 40, 20, c.rx, c.ry, kIdentity);
    ASSERT_EQ(lines.size(), 1u) << c.name;
    const Line& line = lines[0];
    EXPECT_TRUE(line.closed) << c.name;
    if (c.corner_x == 0) {
      ExpectSame(lines, {{{{10, 30}, {50, 30}, {50, 50}, {10, 50}}, true}}, c.name);
      continue;
    }
    EXPECT_EQ(line.points[0], (Vec2{10 + c.corner_x, 30})) << c.name;
    for (Vec2 end : {Vec2{50 - c.corner_x, 30}, Vec2{50, 30 + c.corner_y}, Vec2{10, 50 - c.corner_y}}) {
      EXPECT_NE(std::find(line.points.begin(), line.points.end(), end), line.points.end()) << c.name;
    }
    // Each corner's points lie on its quarter ellipse: the one at the top right here.
    for (Vec2 p : line.points) {
      if (p.x <= 50 - c.corner_x || p.y >= 30 + c.corner_y) continue;
      const double x = (p.x - (50 - c.corner_x)) / c.corner_x;
      const double y = (p.y - (30 + c.corner_y)) / c.corner_y;
      EXPECT_NEAR(x * x + y * y, 1, 1e-9) << c.name;
    }
  }
}

TEST(FlattenRectTest, RoundedCornersStayWithinTheFlatness) {
  const Lines lines = FlattenRect(0, 0, 200, 100, 30, 20, kSheared);
  ASSERT_EQ(lines.size(), 1u);
  // The outline sampled: its four sides and its four corners, each a quarter of an ellipse.
  Curve outline;
  const Vec2 centres[] = {{170, 20}, {170, 80}, {30, 80}, {30, 20}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= 5000; ++i) {
      const double angle = kPi / 2 * (corner - 1 + i / 5000.0);
      outline.push_back(kSheared.Apply(centres[corner] + Vec2{30 * std::cos(angle), 20 * std::sin(angle)}));
    }
  }
  outline.push_back(outline.front());
  EXPECT_LE(Stray(lines[0], outline), kFlatness);
  EXPECT_LE(lines[0].points.size(), 120u);
}

TEST(FlattenPointsTest, ReadsPairsOfNumbers) {
  const struct {
    const char* points;
    bool closed;
    Lines expected;
  } cases[] = {
      {"0,0 10,0 10,10", true, {{{{0, 0}, {10, 0}, {10, 10}}, true}}},
      {"0,0 10,0 10,10", false, {{{{0, 0}, {10, 0}, {10, 10}}, false}}},
      {" 0 0,10 0 10 10 0 0 ", true, {{{{0, 0}, {10, 0}, {10, 10}}, true}}},
      {"0-1.5.5 2e1 0 7", false, {{{{0, -1.5}, {0.5, 20}, {0, 7}}, false}}},
      {"1 2 3 4 5", true, {{{{1, 2}, {3, 4}}, true}}},
      {"1 2 3 4 x 5 6", false, {{{{1, 2}, {3, 4}}, false}}},
      {"1 2", false, {{{{1, 2}}, false}}},
      {"1 2", true, {}},
      {"1 2 3", true, {}},
      {"", false, {}},
  };
  for (const auto& c : cases) ExpectSame(FlattenPoints(c.points, c.closed, kIdentity), c.expected, c.points);
}

TEST(FlattenTest, GivesNothingForShapesWithNoSize) {
  const struct {
    const char* name;
    Lines lines;
  } cases[] = {
      {"rect of no width", FlattenRect(0, 0, 0, 10, std::nullopt, std::nullopt, kIdentity)},
      {"rect of negative height", FlattenRect(0, 0, 10, -1, 2, 2, kIdentity)},
      {"circle of no radius", FlattenEllipse(5, 5, 0, 0, kIdentity)},
      {"ellipse of negative radius", FlattenEllipse(5, 5, 10, -2, kIdentity)},
  };
  for (const auto& c : cases) EXPECT_TRUE(c.lines.empty()) << c.name;
}

TEST(FlattenLineTest, LaysItsEndsInPixels) {
  ExpectSame(FlattenLine({1, 2}, {3, 4}, kSheared), {{{{7 + 2 + 3, 3 + 0.5 + 2}, {7 + 6 + 6, 3 + 1.5 + 4}}, false}},
             "line");
  ExpectSame(FlattenLine({1, 2}, {1, 2}, kIdentity), {{{{1, 2}}, false}}, "line of no length");
}

// Under a map that keeps lengths, a shape is laid just as it is without it, then mapped. Under one that enlarges, its
// points still lie on the mapped outline, and there are more of them.
TEST(FlattenTest, LaysShapesThroughTheirMap) {
  const Transform four_times = Transform::Of({}, {4, 4}, 0);
  const auto mapped = [](const Lines& lines, const Transform& map) {
    Lines result = lines;
    for (Line& line : result) {
      for (Vec2& p : line.points) p = map.Apply(p);
    }
    return result;
  };
  const struct {
    const char* name;
    std::function<Lines(const Transform&)> flatten;
  } cases[] = {
      {"path",
       [](const Transform& map) { return FlattenPath("M0 0C0 50 50 50 50 0Q75 -40 100 0A30 20 10 1 1 0 0z", map); }},
      {"rounded rect", [](const Transform& map) { return FlattenRect(5, 5, 60, 40, 10, 5, map); }},
      {"ellipse", [](const Transform& map) { return FlattenEllipse(20, 10, 30, 15, map); }},
      {"polygon", [](const Transform& map) { return FlattenPoints("0 0 10 0 5 8", true, map); }},
  };
  for (const auto& c : cases) {
    const Lines plain = c.flatten(kIdentity);
    ExpectSame(c.flatten(kTurned), mapped(plain, kTurned), c.name);
    const Lines enlarged = c.flatten(four_times);
    ASSERT_EQ(enlarged.size(), plain.size()) << c.name;
    EXPECT_EQ(enlarged[0].points.front(), plain[0].points.front() * 4) << c.name;
    if (std::string(c.name) == "polygon") {
      ExpectSame(enlarged, mapped(plain, four_times), c.name);
    } else {
      EXPECT_GT(enlarged[0].points.size(), plain[0].points.size() * 3 / 2) << c.name;
    }
  }
}

// A hostile picture's curves, however far beyond the picture they reach, are laid in a bounded number of points each.
TEST(FlattenTest, CurvesFarLargerThanAnyPictureTakeBoundedPoints) {
  const Transform none;
  for (const char* data : {"M0 0C1e9 0 1e9 1e9 0 1e9", "M0 0Q1e12 5e11 0 1e12", "M0 0A1e9 1e9 0 1 1 0 1"}) {
    SCOPED_TRACE(data);
    const Lines lines = FlattenPath(data, none);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_LE(lines[0].points.size(), 257U);
    EXPECT_GT(lines[0].points.size(), 16U);
  }
  const Lines ellipse = FlattenEllipse(0, 0, 1e9, 1e9, none);
  ASSERT_EQ(ellipse.size(), 1U);
  EXPECT_LE(ellipse[0].points.size(), 257U);
}

// Where what is seen is given, a curve of any size is laid within the flatness of the true one wherever it is seen, in
// few points: here a circle whose top dips 50 pixels into a band 100 high.
TEST(FlattenPathTest, CurvesAreRightAtEverySizeWhereTheyAreSeen) {
  const Rect seen{0, 0, 1000, 100};
  for (const double radius : {200.0, 2e4, 1e6, 1e9}) {
    SCOPED_TRACE(radius);
    const Vec2 centre{500, 50 + radius};
    const svg::Path circle{
        Move(500 + radius, centre.y), Arc({radius, radius}, 0, false, true, {500 - radius, centre.y}),
        Arc({radius, radius}, 0, false, true, {500 + radius, centre.y}), Close({500 + radius, centre.y})};
    const Lines lines = FlattenPath(circle, kIdentity, Band{seen.y, seen.y + seen.h, seen.w});
    ASSERT_EQ(lines.size(), 1U);
    const std::vector<Vec2>& points = lines[0].points;
    EXPECT_LE(points.size(), 400U);
    double farthest = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Vec2 a = points[i];
      const Vec2 b = points[(i + 1) % points.size()];
      // Only chords that reach the band are seen.
      if (std::max(a.y, b.y) < seen.y || std::min(a.y, b.y) > seen.y + seen.h || std::max(a.x, b.x) < seen.x ||
          std::min(a.x, b.x) > seen.x + seen.w) {
        continue;
      }
      for (double t = 0; t <= 1; t += 1.0 / 16) {
        const Vec2 p = a + (b - a) * t;
        if (p.y > seen.y + seen.h || p.x < seen.x || p.x > seen.x + seen.w) continue;
        farthest = std::max(farthest, std::abs(std::hypot(p.x - centre.x, p.y - centre.y) - radius));
      }
    }
    EXPECT_LE(farthest, kFlatness + 1e-6);
  }
}

// A curve that lies wholly outside the rows seen, or reaches far to their left, covers within them what its chords
// cover: a box's side bulging far below the band, or far to the left of the picture, leaves the band covered as the
// box is, in a few points.
TEST(FlattenPathTest, CurvesUnseenCoverAsTheirChords) {
  const auto covered = [&](const Lines& lines) {
    Rings rings;
    for (const Line& line : lines) rings.push_back(line.points);
    std::vector<int> levels(100 * 100, 0);
    AreaFill().Fill(rings, FillRule::kNonZero, 100, 0, 100, [&](const CoveredRow& row) {
      for (int i = 0; i < row.count; ++i) levels[row.y * 100 + row.left + i] = row.levels[i];
    });
    return levels;
  };
  const auto box = [&](double left, double top, double right, double bottom) {
    return covered({{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}, true}});
  };
  const svg::Path below{Move(10, 10), To(90, 10), To(90, 150), Cubic({90, 1e9}, {10, 1e9}, {10, 150}), Close({10, 10})};
  const svg::Path left{Move(10, 10), To(90, 10), To(90, 90), Cubic({-1e9, 90}, {-1e9, 10}, {10, 10}), Close({10, 10})};
  const Lines below_lines = FlattenPath(below, kIdentity, Band{0, 100, 100});
  const Lines left_lines = FlattenPath(left, kIdentity, Band{0, 100, 100});
  EXPECT_EQ(covered(below_lines), box(10, 10, 90, 150));
  const std::vector<int> left_covered = covered(left_lines);
  const std::vector<int> left_box = box(-10, 10, 90, 90);
  int farthest = 0;
  for (std::size_t i = 0; i < left_box.size(); ++i)
    farthest = std::max(farthest, std::abs(left_covered[i] - left_box[i]));
  EXPECT_LE(farthest, 1);
  EXPECT_LE(below_lines[0].points.size() + left_lines[0].points.size(), 400U);
  // A circle as large as numbers go round the picture covers it all, in a few points, however much larger it is drawn.
  const double huge = 1e308;
  const svg::Path circle{Move(huge, 50), Arc({huge, huge}, 0, false, true, {-huge, 50}),
                         Arc({huge, huge}, 0, false, true, {huge, 50}), Close({huge, 50})};
  for (const double scale : {1.0, 2.0, 1e7}) {
    SCOPED_TRACE(scale);
    const Lines round = FlattenPath(circle, Transform::Of({50, 50}, {scale, scale}, 0.3), Band{0, 100, 100});
    ASSERT_EQ(round.size(), 1U);
    EXPECT_LE(round[0].points.size(), 64U);
    EXPECT_EQ(std::ranges::count(covered(round), 255), 100 * 100);
  }
}

}  // namespace
}  // namespace curio::desktop::vector
