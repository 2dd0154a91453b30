/*
 * Converts positions and scales with one stretch factor per axis: a screen of 2048 by 768 has
 * factors 2 and 1, and an interface scale of 1.
 */
#include "game/runtime/cmn/screen_geometry.h"

#include <algorithm>
#include <cmath>

namespace curio {

double ScreenGeometry::GetInterfaceScale() const { return std::min(Factors().x, Factors().y); }

Vec2 ScreenGeometry::CorrectCoords(Vec2 position) const { return {position.x * Factors().x, position.y * Factors().y}; }

Vec2 ScreenGeometry::CorrectCoordsProportionally(Vec2 position) const {
  const double scale = GetInterfaceScale();
  // On that screen the field keeps its width of 1024, so x moves by (2048 - 1024) / 2 = 512. The
  // height gets no such offset.
  return position * scale + Vec2{(screen_.w - kGameField.w * scale) / 2, 0};
}

Vec2 ScreenGeometry::CorrectCoordsTutorial(Vec2 position) const {
  const auto correct = [](double value, double middle, double factor) {
    // With a factor of 1.25 and the middle at 512, 100 becomes 75 and 800 becomes 1000.
    return value * (value < middle ? 2 - factor : factor);
  };
  const Vec2 middle = kGameField.Center();
  return {correct(position.x, middle.x, Factors().x), correct(position.y, middle.y, Factors().y)};
}

Vec2 ScreenGeometry::CorrectInterfaceScale(Vec2 scale) const {
  // Divides out the room's stretch: factors 2 and 1 turn {1, 1} into {0.5, 1}.
  return Vec2{scale.x / Factors().x, scale.y / Factors().y} * GetInterfaceScale();
}

Vec2 ScreenGeometry::CoverScale(double tile) const {
  return {std::ceil(screen_.w / tile), std::ceil(screen_.h / tile)};
}

}  // namespace curio
