#include "game/tutorials/overlay/tip_place.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace curio::tutorials {
namespace {

// Between the box and what it stands beside, so that the two do not touch.
constexpr double kGap = 2;

// The shift along one axis that brings [from, from + length) within [0, end): towards the start where it is too long.
double IntoRange(double from, double length, double end) {
  if (from + length > end) return std::max(end - length, 0.0) - from;
  return from < 0 ? -from : 0;
}

double Covered(const Rect& box, const std::vector<Rect>& in_sight) {
  double area = 0;
  for (const Rect& other : in_sight) {
    const Rect both = box.Intersection(other);
    if (!both.IsEmpty()) area += both.w * both.h;
  }
  return area;
}

}  // namespace

Vec2 TipShift(const Rect& box, Size screen, const std::vector<Rect>& in_sight) {
  // The shifts along each axis that set the box against a side of something, and none.
  std::vector<double> xs{0};
  std::vector<double> ys{0};
  for (const Rect& other : in_sight) {
    xs.push_back(other.x - kGap - box.Right());
    xs.push_back(other.Right() + kGap - box.x);
    ys.push_back(other.y - kGap - box.Bottom());
    ys.push_back(other.Bottom() + kGap - box.y);
  }
  Vec2 best;
  double best_covered = std::numeric_limits<double>::infinity();
  double best_length = std::numeric_limits<double>::infinity();
  for (const double x : xs) {
    for (const double y : ys) {
      // Each one as the screen's edges leave it.
      const Vec2 shift{x + IntoRange(box.x + x, box.w, screen.w), y + IntoRange(box.y + y, box.h, screen.h)};
      const double covered = Covered({box.x + shift.x, box.y + shift.y, box.w, box.h}, in_sight);
      const double length = std::hypot(shift.x, shift.y);
      if (covered < best_covered || (covered == best_covered && length < best_length)) {
        best = shift;
        best_covered = covered;
        best_length = length;
      }
    }
  }
  return best;
}

}  // namespace curio::tutorials
