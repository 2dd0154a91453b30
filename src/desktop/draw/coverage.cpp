// Where a patch lies in pixels: its cover of a row, its edges rounded alike for the two patches that share them, and
// its box, kept within its clip and the window.
#include "desktop/draw/coverage.h"

#include <limits>

namespace curio::desktop {

std::pair<int, int> RowCover(const Patch& patch, int y, int low, int high) {
  const auto& corners = patch.corners;
  const double centre = y + 0.5;
  double left = std::numeric_limits<double>::max();
  double right = -left;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // An edge is always followed downwards, so that the two shapes which share it round it alike.
    const Corner* upper = &corners[i];
    const Corner* lower = &corners[(i + 1) % corners.size()];
    if (upper->y > lower->y) std::swap(upper, lower);
    if (centre < upper->y || centre >= lower->y) continue;
    const double x = upper->x + (lower->x - upper->x) * (centre - upper->y) / (lower->y - upper->y);
    left = std::min(left, x);
    right = std::max(right, x);
  }
  return {FirstPixel(left, low, high), FirstPixel(right, low, high)};
}

PixelBox BoxOf(const Patch& patch, PixelSize window) {
  double left = std::numeric_limits<double>::max();
  double top = left;
  double right = -left;
  double bottom = -left;
  for (const Corner& corner : patch.corners) {
    left = std::min(left, corner.x);
    top = std::min(top, corner.y);
    right = std::max(right, corner.x);
    bottom = std::max(bottom, corner.y);
  }
  const PixelBox within{std::max(patch.clip.left, 0), std::max(patch.clip.top, 0),
                        std::min(patch.clip.right, window.width), std::min(patch.clip.bottom, window.height)};
  // A clip beside the window, as that of a list scrolled away, leaves nothing in sight.
  if (!(left <= right && top <= bottom) || within.empty()) return {};
  // Kept within the clip first, where whole numbers are quick to round to.
  const auto below = [](double place, int low, int high) {
    const double kept = std::clamp<double>(place, low, high);
    const int whole = static_cast<int>(kept);
    return whole > kept ? whole - 1 : whole;
  };
  const auto above = [](double place, int low, int high) {
    const double kept = std::clamp<double>(place, low, high);
    const int whole = static_cast<int>(kept);
    return whole < kept ? whole + 1 : whole;
  };
  return {below(left, within.left, within.right), below(top, within.top, within.bottom),
          above(right, within.left, within.right), above(bottom, within.top, within.bottom)};
}

}  // namespace curio::desktop
