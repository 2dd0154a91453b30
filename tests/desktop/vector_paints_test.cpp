#include "desktop/draw/vector/paints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace curio::desktop::vector {
namespace {

// A level or an opacity that is no number lays nothing of itself, and never a colour of chance.
TEST(PaintsTest, LevelsThatAreNoNumberAreNone) {
  EXPECT_EQ(RampOf({{0, {1, 0, 0}, 1}}, 1)[0], 0xffff0000);
  EXPECT_EQ(RampOf({{0, {NAN, 1, 0}, 1}}, 1)[0], 0xff00ff00);
  EXPECT_EQ(RampOf({{0, {1, 0, 0}, NAN}}, 1)[0], 0U);
  EXPECT_EQ(RampOf({{0, {1, 0, 0}, 1}}, NAN)[128], 0U);
  EXPECT_EQ(RampOf({{0, {INFINITY, -INFINITY, 0}, 1}}, 1)[255], 0xffff0000);
}

// From black at the gradient's start to red at its end: a pixel's red tells where along it the pixel stands, in 255ths.
const auto kRamp = std::make_shared<const Ramp>(RampOf({{0, {0, 0, 0}, 1}, {1, {1, 0, 0}, 1}}, 1));

// Where the pixel whose centre is at `at` stands along the paint, in 255ths; none where it lays nothing there.
std::optional<int> PlaceAt(const Paint& paint, Vec2 at) {
  Pixel pixel = 0;
  const std::uint8_t level = 255;
  Paint shifted = paint;
  // The pixel at (0, 0), whose centre the paint is shifted to see at `at`.
  shifted.to_gradient = paint.to_gradient * Transform{1, 0, 0, 1, at.x - 0.5, at.y - 0.5};
  PaintRow(shifted, {0, 0, 1, &level}, &pixel);
  if (pixel == 0) return std::nullopt;
  return static_cast<int>(pixel >> 16 & 0xff);
}

svg::Gradient Radial(Vec2 centre, double radius, Vec2 focus, double focal_radius, svg::Spread spread) {
  svg::Gradient gradient;
  gradient.kind = svg::Gradient::Kind::kRadial;
  gradient.in_user_space = true;
  gradient.centre = centre;
  gradient.radius = radius;
  gradient.focus = focus;
  gradient.focal_radius = focal_radius;
  gradient.spread = spread;
  return gradient;
}

// The largest t at which the circle round focus + t·(centre - focus), of radius fr + t·(r - fr), which is no less
// than none, passes through the point, found by walking down from as far along as such a circle may stand.
std::optional<double> Along(const svg::Gradient& g, Vec2 p) {
  const double grows = g.radius - g.focal_radius;
  const auto beyond = [&](double t) {
    const Vec2 c = g.focus + (g.centre - g.focus) * t;
    return std::hypot(p.x - c.x, p.y - c.y) - (g.focal_radius + t * grows);
  };
  const double first = grows < 0 ? std::min(20.0, g.focal_radius / -grows) : 20;
  const double last = grows > 0 ? std::max(-20.0, -g.focal_radius / grows) : -20;
  constexpr double kStep = 1e-3;
  for (double t = first; t - kStep >= last; t -= kStep) {
    if ((beyond(t) < 0) == (beyond(t - kStep) < 0)) continue;
    double high = t;
    double low = t - kStep;
    for (int i = 0; i < 40; ++i) {
      const double middle = (high + low) / 2;
      ((beyond(middle) < 0) == (beyond(high) < 0) ? high : low) = middle;
    }
    return (high + low) / 2;
  }
  return std::nullopt;
}

double Spread(double t, svg::Spread spread) {
  switch (spread) {
    case svg::Spread::kPad:
      return std::clamp(t, 0.0, 1.0);
    case svg::Spread::kRepeat:
      return t - std::floor(t);
    case svg::Spread::kReflect:
      return std::abs(t - 2 * std::round(t / 2));
  }
  return 0;
}

// A radial gradient lays at each point the colour of the largest of its circles through it, from the focal circle
// out to the outer one and spread beyond; beyond the cone that the two circles touch, where the focal circle is not
// within the other, it lays nothing.
TEST(PaintsTest, RadialGradientsRunOutFromTheirFocalCircle) {
  const struct {
    const char* name;
    svg::Gradient gradient;
  } cases[] = {
      {"round its centre", Radial({20, 20}, 10, {20, 20}, 0, svg::Spread::kPad)},
      {"from a focus", Radial({20, 20}, 10, {16, 23}, 0, svg::Spread::kPad)},
      {"from a focal circle", Radial({20, 20}, 10, {17, 21}, 3, svg::Spread::kReflect)},
      {"from a focus on the circle", Radial({20, 20}, 10, {20, 30}, 0, svg::Spread::kRepeat)},
      {"from a focus outside it", Radial({20, 20}, 10, {36, 20}, 0, svg::Spread::kPad)},
      {"from a focal circle larger than it", Radial({20, 20}, 4, {22, 20}, 9, svg::Spread::kRepeat)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const std::optional<Paint> paint = GradientPaint(test.gradient, {}, kRamp);
    ASSERT_TRUE(paint);
    int laid = 0;
    for (int y = 1; y < 40; y += 3) {
      for (int x = 1; x < 40; x += 3) {
        const Vec2 at{x + 0.5, y + 0.5};
        const std::optional<double> t = Along(test.gradient, at);
        const std::optional<int> place = PlaceAt(*paint, at);
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        ASSERT_EQ(place.has_value(), t.has_value());
        if (!t) continue;
        ++laid;
        // A place at the ramp's very end may fall on either side of a repeat.
        const double expected = Spread(*t, test.gradient.spread) * 255;
        const bool at_a_seam = test.gradient.spread == svg::Spread::kRepeat && (expected < 2 || expected > 253);
        if (!at_a_seam) {
          EXPECT_NEAR(*place, expected, 2);
        }
      }
    }
    EXPECT_GT(laid, 20);
  }
  // Two circles that are one lay nothing.
  EXPECT_FALSE(GradientPaint(Radial({20, 20}, 10, {20, 20}, 10, svg::Spread::kPad), {}, kRamp));
}

// A linear gradient pads, repeats or reflects beyond its ends; one of no length, or a circle of no radius, lays the
// colour of its last stop.
TEST(PaintsTest, LinearGradientsSpreadBeyondTheirEnds) {
  svg::Gradient gradient;
  gradient.in_user_space = true;
  gradient.start = {10, 0};
  gradient.end = {30, 0};
  const struct {
    svg::Spread spread;
    double x;
    int place;
  } cases[] = {
      {svg::Spread::kPad, 5, 0},      {svg::Spread::kPad, 35, 255},    {svg::Spread::kPad, 15, 64},
      {svg::Spread::kRepeat, 35, 64}, {svg::Spread::kRepeat, 5, 191},  {svg::Spread::kReflect, 35, 191},
      {svg::Spread::kReflect, 5, 64}, {svg::Spread::kReflect, 55, 64},
  };
  for (const auto& test : cases) {
    gradient.spread = test.spread;
    const std::optional<Paint> paint = GradientPaint(gradient, {}, kRamp);
    ASSERT_TRUE(paint);
    EXPECT_NEAR(PlaceAt(*paint, {test.x, 3}).value_or(-10), test.place, 1) << test.x;
  }
  gradient.end = gradient.start;
  EXPECT_EQ(GradientPaint(gradient, {}, kRamp)->kind, Paint::Kind::kColor);
  EXPECT_EQ(GradientPaint(Radial({20, 20}, 0, {20, 20}, 0, svg::Spread::kPad), {}, kRamp)->color, (*kRamp)[255]);
}

// A row is laid many pixels at a time: along runs of full or clear levels, and four at a time elsewhere. Whatever its
// levels, and whatever lies under it, each pixel comes out as the same paint laid over it alone.
TEST(PaintsTest, ARowComesOutAsEachOfItsPixelsLaidAlone) {
  svg::Gradient linear;
  linear.in_user_space = true;
  linear.start = {3, 0};
  linear.end = {61, 9};
  svg::Gradient repeated = linear;
  repeated.end = {19, 2};
  repeated.spread = svg::Spread::kReflect;
  const auto translucent = std::make_shared<const Ramp>(
      RampOf({{0, {0.2, 0.9, 0.4}, 0.3}, {0.6, {1, 0.5, 0}, 1}, {1, {0, 0, 1}, 0.7}}, 0.9));
  const struct {
    const char* name;
    std::optional<Paint> paint;
  } cases[] = {
      {"an opaque colour", Paint{Paint::Kind::kColor, 0xff3080c0}},
      {"a translucent colour", Paint{Paint::Kind::kColor, 0x80201040}},
      {"a linear gradient", GradientPaint(linear, {}, translucent)},
      {"a reflected gradient", GradientPaint(repeated, {}, translucent)},
      {"a radial gradient", GradientPaint(Radial({30, 4}, 25, {30, 4}, 0, svg::Spread::kPad), {}, translucent)},
      {"a repeated radial gradient", GradientPaint(Radial({9, 4}, 7, {9, 4}, 0, svg::Spread::kRepeat), {}, kRamp)},
  };
  // Runs of every kind and length, and levels of every kind side by side.
  std::vector<std::uint8_t> levels;
  for (const int run : {1, 3, 4, 9, 17}) {
    levels.insert(levels.end(), run, 255);
    levels.insert(levels.end(), run, 0);
    for (int i = 0; i < run; ++i) levels.push_back(static_cast<std::uint8_t>(37 * i + 11));
  }
  const int count = static_cast<int>(levels.size());
  std::vector<Pixel> under(count);
  for (int i = 0; i < count; ++i) under[i] = i % 3 == 0 ? 0 : Faded(0xff000000 | 0x0a3f71u * (i + 1), 40 * i % 256);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ASSERT_TRUE(test.paint);
    std::vector<Pixel> row = under;
    PaintRow(*test.paint, {3, 2, count, levels.data()}, row.data());
    for (int i = 0; i < count; ++i) {
      Pixel alone = under[i];
      PaintRow(*test.paint, {3, 2 + i, 1, &levels[i]}, &alone);
      EXPECT_EQ(row[i], alone) << "pixel " << i << " at level " << int{levels[i]};
    }
  }
}

// Across a row, an upright gradient lays the one colour of the row's height, as a gradient leaning by next to nothing
// lays it pixel by pixel.
TEST(PaintsTest, AnUprightGradientLaysEachRowInTheColourOfItsHeight) {
  svg::Gradient upright;
  upright.in_user_space = true;
  upright.start = {0, 5};
  upright.end = {0, 15};
  svg::Gradient leaning = upright;
  leaning.end.x = 1e-7;
  std::vector<std::uint8_t> levels(102, 255);
  for (std::size_t i = 0; i < levels.size(); i += 7) levels[i] = static_cast<std::uint8_t>(9 * i);
  for (const svg::Spread spread : {svg::Spread::kPad, svg::Spread::kReflect}) {
    upright.spread = leaning.spread = spread;
    for (int y = 0; y < 30; ++y) {
      std::vector<Pixel> laid(levels.size(), 0x80402010);
      std::vector<Pixel> leant = laid;
      const CoveredRow row{y, 3, static_cast<int>(levels.size()), levels.data()};
      PaintRow(*GradientPaint(upright, {}, kRamp), row, laid.data());
      PaintRow(*GradientPaint(leaning, {}, kRamp), row, leant.data());
      EXPECT_EQ(laid, leant) << y;
    }
  }
}

}  // namespace
}  // namespace curio::desktop::vector
