#include "desktop/draw/vector/flattening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "desktop/draw/vector/area_fill.h"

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

// An ellipse, or a circle where the radii are the same, as two arcs from (cx + rx, cy) towards (cx, cy + ry).
svg::Path EllipsePath(double cx, double cy, double rx, double ry) {
  return {Move(cx + rx, cy), Arc({rx, ry}, 0, false, true, {cx - rx, cy}), Arc({rx, ry}, 0, false, true, {cx + rx, cy}),
          Close({cx + rx, cy})};
}

// An arc whose radii are too small to reach its end is enlarged until they do, one of no radius is a line, and one
// that ends where it starts is left out; a curve that never leaves its chord is that line.
TEST(FlattenPathTest, LaysArcsAndCurvesAsSvgReadsThem) {
  const struct {
    const char* name;
    svg::Path path;
    svg::Path same_as;
  } cases[] = {
      {"negative radii",
       {Move(0, 0), Arc({-5, -5}, 0, false, true, {10, 0})},
       {Move(0, 0), Arc({5, 5}, 0, false, true, {10, 0})}},
      {"radii too small",
       {Move(0, 0), Arc({1, 1}, 0, false, true, {10, 0})},
       {Move(0, 0), Arc({5, 5}, 0, false, true, {10, 0})}},
      {"an ellipse too small",
       {Move(0, 0), Arc({2, 1}, 0, true, true, {10, 0})},
       {Move(0, 0), Arc({5, 2.5}, 0, false, true, {10, 0})}},
      {"no radius", {Move(0, 0), Arc({0, 5}, 0, false, true, {10, 0})}, {Move(0, 0), To(10, 0)}},
      {"an arc to where it starts",
       {Move(0, 0), Arc({5, 5}, 0, false, true, {0, 0}), To(3, 0)},
       {Move(0, 0), To(3, 0)}},
      {"a straight quadratic", {Move(0, 0), Quad({5, 0}, {10, 0})}, {Move(0, 0), To(10, 0)}},
      {"a nearly straight cubic", {Move(0, 0), Cubic({3, 0.05}, {7, -0.05}, {10, 0})}, {Move(0, 0), To(10, 0)}},
      {"a cubic along its chord", {Move(0, 0), Cubic({0, 0}, {10, 0}, {10, 0})}, {Move(0, 0), To(10, 0)}},
      {"a line after a close",
       {Move(0, 0), To(10, 0), To(10, 10), Close({0, 0}), To(0, 10)},
       {Move(0, 0), To(10, 0), To(10, 10), Close({0, 0}), Move(0, 0), To(0, 10)}},
  };
  for (const auto& c : cases) {
    ExpectSame(FlattenPath(c.path, kIdentity), FlattenPath(c.same_as, kIdentity), c.name);
    ExpectSame(FlattenPath(c.path, kSheared), FlattenPath(c.same_as, kSheared), c.name);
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

TEST(FlattenPathTest, LaysArcsOnTheirEllipses) {
  const struct {
    const char* name;
    Vec2 from, to;
    // The arc as given: its radii, its turn in degrees and its flags.
    Vec2 radii;
    double turn;
    bool large, sweep;
    Vec2 centre;
    double rx, ry, degrees;
    // A point that the arc passes through, which tells its side and its size.
    Vec2 through;
  } cases[] = {
      {"sweeping over the top", {0, 0}, {100, 0}, {50, 50}, 0, false, true, {50, 0}, 50, 50, 0, {50, -50}},
      {"sweeping under", {0, 0}, {100, 0}, {50, 50}, 0, false, false, {50, 0}, 50, 50, 0, {50, 50}},
      {"enlarged to reach", {0, 0}, {100, 0}, {10, 10}, 0, false, false, {50, 0}, 50, 50, 0, {50, 50}},
      {"the large one", {0, 0}, {60, 0}, {50, 50}, 0, true, true, {30, -40}, 50, 50, 0, {30, -90}},
      {"the small one", {0, 0}, {60, 0}, {50, 50}, 0, false, true, {30, 40}, 50, 50, 0, {30, -10}},
      {"turned upright", {0, 0}, {0, 40}, {20, 10}, 90, false, true, {0, 20}, 20, 10, 90, {10, 20}},
      {"turned a third",
       {17.32050807568877, 10},
       {-5, 8.660254037844387},
       {20, 10},
       30,
       false,
       true,
       {0, 0},
       20,
       10,
       30,
       {8.7117, 13.1948}},
  };
  for (const auto& c : cases) {
    const Lines lines =
        FlattenPath({Move(c.from.x, c.from.y), Arc(c.radii, c.turn, c.large, c.sweep, c.to)}, kIdentity);
    ASSERT_EQ(lines.size(), 1u) << c.name;
    const Line& line = lines[0];
    EXPECT_FALSE(line.closed) << c.name;
    EXPECT_EQ(line.points.front(), c.from) << c.name;
    EXPECT_EQ(line.points.back(), c.to) << c.name;
    const double cos = std::cos(Radians(c.degrees));
    const double sin = std::sin(Radians(c.degrees));
    const Vec2 centre = c.centre;
    const auto on_ellipse = [&](double t) {
      const double x = c.rx * std::cos(2 * kPi * t);
      const double y = c.ry * std::sin(2 * kPi * t);
      return Vec2{centre.x + cos * x - sin * y, centre.y + sin * x + cos * y};
    };
    const Curve ellipse = Sample(on_ellipse);
    for (Vec2 p : line.points) EXPECT_LT(DistanceToCurve(p, ellipse), 1e-3) << c.name;
    EXPECT_LE(Stray(line, ellipse), kFlatness) << c.name;
    EXPECT_LT(DistanceToCurve(c.through, line.points), kFlatness) << c.name;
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
      {"circle", FlattenPath(EllipsePath(0, 0, 100, 100), kIdentity), Ellipse({0, 0}, 100, 100), 75},
      {"small circle", FlattenPath(EllipsePath(5, 5, 2, 2), kIdentity), Ellipse({5, 5}, 2, 2), 12},
      {"ellipse", FlattenPath(EllipsePath(10, 20, 100, 40), kIdentity), Ellipse({10, 20}, 100, 40), 75},
      {"stretched circle", FlattenPath(EllipsePath(0, 0, 100, 100), scaled), Ellipse({0, 0}, 100, 100, scaled), 125},
      {"sheared ellipse", FlattenPath(EllipsePath(10, 20, 40, 20), kSheared), Ellipse({10, 20}, 40, 20, kSheared), 80},
      {"quarter circle of a cubic", FlattenPath({Move(100, 0), Cubic({100, 55.23}, {55.23, 100}, {0, 100})}, kIdentity),
       quarter, 20},
      {"cubic bending at one end", FlattenPath({Move(0, 0), Cubic({0, 0}, {100, 0}, {100, 100})}, kIdentity),
       Cubic({0, 0}, {0, 0}, {100, 0}, {100, 100}), 23},
      {"looped cubic", FlattenPath({Move(0, 0), Cubic({150, 100}, {-50, 100}, {100, 0})}, kIdentity),
       Cubic({0, 0}, {150, 100}, {-50, 100}, {100, 0}), 35},
      {"quadratic", FlattenPath({Move(0, 0), Quad({100, 200}, {200, 0})}, kIdentity), Sample([](double t) {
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
       [](const Transform& map) {
         return FlattenPath({Move(0, 0), Cubic({0, 50}, {50, 50}, {50, 0}), Quad({75, -40}, {100, 0}),
                             Arc({30, 20}, 10, true, true, {0, 0}), Close({0, 0})},
                            map);
       }},
      {"ellipse", [](const Transform& map) { return FlattenPath(EllipsePath(20, 10, 30, 15), map); }},
      {"polygon",
       [](const Transform& map) {
         return FlattenPath({Move(0, 0), To(10, 0), To(5, 8), Close({0, 0})}, map);
       }},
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
  const struct {
    const char* name;
    svg::Path path;
  } cases[] = {
      {"cubic", {Move(0, 0), Cubic({1e9, 0}, {1e9, 1e9}, {0, 1e9})}},
      {"quadratic", {Move(0, 0), Quad({1e12, 5e11}, {0, 1e12})}},
      {"arc", {Move(0, 0), Arc({1e9, 1e9}, 0, true, true, {0, 1})}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Lines lines = FlattenPath(c.path, none);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_LE(lines[0].points.size(), 257U);
    EXPECT_GT(lines[0].points.size(), 16U);
  }
  const Lines ellipse = FlattenPath(EllipsePath(0, 0, 1e9, 1e9), none);
  ASSERT_EQ(ellipse.size(), 1U);
  EXPECT_LE(ellipse[0].points.size(), 2 * 257U);
}

// A curve laid in its own units, as a stroke is, within the flatness over a map that stretches it 1e70 times across and
// squashes it down, is seen in millions of pieces wherever its places along it are too coarse to follow it so finely:
// it is laid in a bounded number of points, and still crosses the band where it does.
TEST(FlattenPathTest, CurvesMappedFarLongerOneWayThanTheOtherTakeBoundedPointsWhereSeen) {
  const Transform stretched = Transform::Of({50, 50}, {1e70, 0.9}, kPi * 14 / 180);
  const double flatness = kFlatness / stretched.GreatestStretch();
  const struct {
    const char* name;
    svg::Path path;
  } cases[] = {
      {"circle", EllipsePath(0, 0, 40, 40)},
      {"cubic", {Move(-40, 0), Cubic({-40, -30}, {40, -30}, {40, 0})}},
  };
  for (const auto& [name, path] : cases) {
    SCOPED_TRACE(name);
    const Lines lines = FlattenPath(path, kIdentity, flatness, Band{0, 100, 100}, stretched);
    ASSERT_EQ(lines.size(), 1U);
    const std::vector<Vec2>& points = lines[0].points;
    EXPECT_LE(points.size(), 1'000U);
    // Its points, mapped, reach the band's rows from above and below.
    bool above = false;
    bool below = false;
    for (const Vec2 point : points) {
      const double y = stretched.Apply(point).y;
      above = above || y < 0;
      below = below || y > 100;
    }
    EXPECT_TRUE(above && below);
  }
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
