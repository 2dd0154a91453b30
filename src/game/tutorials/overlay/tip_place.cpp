#include "game/tutorials/overlay/tip_place.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/text.h"

namespace curio::tutorials {
namespace {

// Between the box and what it stands beside, so that the two do not touch.
constexpr double kGap = 2;

// The shift along one axis that brings [from, from + length) within [0, end): towards the start where it is too long.
double IntoRange(double from, double length, double end) {
  if (from + length > end) return std::max(end - length, 0.0) - from;
  return from < 0 ? -from : 0;
}

Rect Shifted(const Rect& box, Vec2 shift) { return {box.x + shift.x, box.y + shift.y, box.w, box.h}; }

// What the box covers of the thing by more than a sliver across, or nothing.
Rect Over(const Rect& box, const Rect& thing, double sliver) {
  const Rect both = box.Intersection(thing);
  return both.IsEmpty() || std::min(both.w, both.h) <= sliver ? Rect{} : both;
}

double Covered(const Rect& box, const std::vector<InSight>& in_sight, double sliver) {
  double area = 0;
  for (const InSight& other : in_sight) {
    const Rect both = Over(box, other.box, sliver);
    area += both.w * both.h;
  }
  return area;
}

// The edges of the screen that the box leaves.
std::vector<std::string> Leaves(const Rect& box, Size screen) {
  std::vector<std::string> edges;
  const auto past = [&](bool is_past, const char* edge) {
    if (is_past) edges.push_back(Concat("past the screen's ", edge, " edge"));
  };
  // Half a unit is how the layout rounds.
  constexpr double kRounding = 0.5;
  past(box.x < -kRounding, "left");
  past(box.Right() > screen.w + kRounding, "right");
  past(box.y < -kRounding, "top");
  past(box.Bottom() > screen.h + kRounding, "bottom");
  return edges;
}

}  // namespace

TipPlace PlaceTip(const Rect& whole, const Rect& body, Size screen, const std::vector<InSight>& in_sight,
                  double sliver) {
  TipPlace place{.why = Leaves(whole, screen)};
  for (const InSight& other : in_sight) {
    const Rect both = Over(body, other.box, sliver);
    if (both.IsEmpty()) continue;
    const std::string line = Concat("over ", other.name);
    if (std::ranges::find(place.why, line) == place.why.end()) place.why.push_back(line);
  }
  if (place.why.empty()) return place;

  // The shifts along each axis that set the box against a side of something, and none.
  std::vector<double> xs{0};
  std::vector<double> ys{0};
  for (const InSight& other : in_sight) {
    xs.push_back(other.box.x - kGap - body.Right());
    xs.push_back(other.box.Right() + kGap - body.x);
    ys.push_back(other.box.y - kGap - body.Bottom());
    ys.push_back(other.box.Bottom() + kGap - body.y);
  }
  double best_covered = std::numeric_limits<double>::infinity();
  double best_length = std::numeric_limits<double>::infinity();
  for (const double x : xs) {
    for (const double y : ys) {
      // Each one as the screen's edges leave it.
      const Vec2 shift{x + IntoRange(whole.x + x, whole.w, screen.w), y + IntoRange(whole.y + y, whole.h, screen.h)};
      const double covered = Covered(Shifted(body, shift), in_sight, sliver);
      const double length = std::hypot(shift.x, shift.y);
      if (covered < best_covered || (covered == best_covered && length < best_length)) {
        place.shift = shift;
        best_covered = covered;
        best_length = length;
      }
    }
  }
  return place;
}

}  // namespace curio::tutorials
