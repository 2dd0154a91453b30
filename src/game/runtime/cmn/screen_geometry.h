#pragma once

#include "base/geometry.h"

namespace curio {

// All layouts are drawn on this field.
inline constexpr Size kGameField = {1024, 768};

// Carries positions and scales from the game field to the screen that the level is laid out on.
class ScreenGeometry {
 public:
  explicit ScreenGeometry(Size screen) : screen_(screen) {}

  Size GetGameFieldSize() const { return kGameField; }
  Size GetScreenSize() const { return screen_; }
  Size GetRealScreenSize() const { return screen_; }
  // By how much each axis of the field is stretched.
  Vec2 Factors() const { return {screen_.w / kGameField.w, screen_.h / kGameField.h}; }
  // The smaller factor: the interface keeps its proportions.
  double GetInterfaceScale() const;

  // Stretches each axis on its own.
  Vec2 CorrectCoords(Vec2 position) const;
  // Scales both axes alike and centres the field across the width.
  Vec2 CorrectCoordsProportionally(Vec2 position) const;
  // Stretches the far half of each axis and squeezes the near half by as much.
  Vec2 CorrectCoordsTutorial(Vec2 position) const;
  // The scale at which an object inside a stretched room shows at `scale` times the interface scale.
  Vec2 CorrectInterfaceScale(Vec2 scale = {1, 1}) const;
  // The scale at which a square picture of side `tile` covers the screen, in whole tiles.
  Vec2 CoverScale(double tile) const;

 private:
  Size screen_;
};

// Maps `value` from one range to another. The first must not be empty.
constexpr double LinearNormalization(double value, double from_low, double from_high, double to_low, double to_high) {
  return (value - from_low) * (to_high - to_low) / (from_high - from_low) + to_low;
}

}  // namespace curio
