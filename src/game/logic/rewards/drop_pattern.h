#pragma once

#include <array>

#include "base/geometry.h"

namespace curio {

class Random;

// Spreads the rewards of one drop over a grid of three by three cells: the first takes the centre, the next eight the
// other cells in random order, and any further ones share.
class DropPattern {
 public:
  DropPattern(Random& random, Size screen, double interface_scale);

  // The cell for the next reward, from (-1, -1) to (1, 1).
  Vec2 GetRewardDropPatternPos();
  // Where a reward from `start` lands in that cell. The grid is kept clear of the screen's edges.
  Vec2 LandingPoint(Vec2 start, Vec2 cell);

 private:
  static constexpr int kCellCount = 9;

  Random& random_;
  Size screen_;
  double scale_;
  std::array<int, kCellCount - 1> outer_cells_ = {0, 1, 2, 3, 5, 6, 7, 8};
  int taken_ = 0;
};

}  // namespace curio
