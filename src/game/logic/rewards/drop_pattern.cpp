/*
 * Hands out grid cells and turns a cell into a point on the screen. The outer cells are shuffled
 * once, in the constructor, and the running count of cells handed out picks between the centre,
 * the shuffled list and a random cell.
 */
#include "game/logic/rewards/drop_pattern.h"

#include <algorithm>

#include "base/random.h"

namespace curio {
namespace {

constexpr int kColumns = 3;
constexpr int kCentreCell = 4;
constexpr double kStep = 96;
constexpr int kJitter = 12;
constexpr double kLeftMargin = 300;
constexpr double kMargin = 250;

}  // namespace

DropPattern::DropPattern(Random& random, Size screen, double interface_scale)
    : random_(random), screen_(screen), scale_(interface_scale) {
  random_.Shuffle(outer_cells_);
}

Vec2 DropPattern::GetRewardDropPatternPos() {
  int cell = kCentreCell;
  if (taken_ >= kCellCount) {
    cell = random_.Int(0, kCellCount - 1);
  } else if (taken_ > 0) {
    cell = outer_cells_[taken_ - 1];
  }
  ++taken_;
  // Cell 5 becomes (1, 0): 5 % 3 - 1 = 1 and 5 / 3 - 1 = 0.
  return {static_cast<double>(cell % kColumns - 1), static_cast<double>(cell / kColumns - 1)};
}

Vec2 DropPattern::LandingPoint(Vec2 start, Vec2 cell) {
  // Not std::clamp: on a narrow screen the bounds cross, and the far one wins.
  const Vec2 centre{std::min(std::max(start.x, kLeftMargin * scale_), screen_.w - kMargin * scale_),
                    std::min(std::max(start.y, kMargin * scale_), screen_.h - kMargin * scale_)};
  // Unlike the grid step, the jitter is not scaled: at scale 0.5 a step is 48, the jitter still up
  // to 12.
  const Vec2 jitter{static_cast<double>(random_.Int(-kJitter, kJitter)),
                    static_cast<double>(random_.Int(-kJitter, kJitter))};
  return centre + cell * (kStep * scale_) + jitter;
}

}  // namespace curio
