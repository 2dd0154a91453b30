#include "engine/scene/transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace curio {
namespace {

// A transform lengthens a line at most by its greatest stretch, whichever way the line runs, and by that much along
// some way: a scale's larger factor however it is turned, a line's length where it flattens the plane to a line.
TEST(TransformTest, StretchesNoLineMoreThanItsGreatestStretch) {
  const struct {
    const char* name;
    Transform transform;
    // As worked out by hand, where that is above 0.
    double stretch;
  } cases[] = {
      {"none", {}, 1},
      {"a scale turned and moved", Transform::Of({7, -3}, {3, -0.5}, 0.7), 3},
      {"onto a line", {1, 2, 2, 4, 0, 0}, 5},
      {"onto a point", {0, 0, 0, 0, 5, 5}, 0},
      // Known only by the ways round that it lengthens.
      {"a shear", {2, 0.5, 1.5, 1, 7, 3}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double stretch = c.transform.GreatestStretch();
    if (c.stretch > 0) {
      EXPECT_NEAR(stretch, c.stretch, 1e-12);
    }
    double longest = 0;
    for (int step = 0; step < 3600; ++step) {
      const Vec2 way{std::cos(step * 3.14159265358979 / 1800), std::sin(step * 3.14159265358979 / 1800)};
      const Vec2 mapped = c.transform.Apply(way) - c.transform.Apply({0, 0});
      longest = std::max(longest, std::hypot(mapped.x, mapped.y));
    }
    EXPECT_LE(longest, stretch * (1 + 1e-12));
    EXPECT_GE(longest, stretch * (1 - 1e-5));
  }
}

}  // namespace
}  // namespace curio
