#include "game/tutorials/overlay/tip_place.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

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

TipPlace PlaceTip(const Rect& whole, const Rect& body, Size screen, const std::vector<InSight>& in_sight, double sliver,
                  const std::vector<InSight>& about) {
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
  const auto against = [&](const Rect& other) {
    xs.push_back(other.x - kGap - body.Right());
    xs.push_back(other.Right() + kGap - body.x);
    ys.push_back(other.y - kGap - body.Bottom());
    ys.push_back(other.Bottom() + kGap - body.y);
  };
  for (const InSight& other : in_sight) against(other.box);
  const std::size_t own_xs = xs.size();
  const std::size_t own_ys = ys.size();
  // Of what lies about them, what a box within its own size of where it stands would meet.
  const Rect near{body.x - body.w, body.y - body.h, 3 * body.w, 3 * body.h};
  for (const InSight& other : about) {
    if (near.Intersects(other.box)) against(other.box);
  }
  constexpr double kNone = std::numeric_limits<double>::infinity();
  // What it covers of the things in sight, of what lies about them, and how far it goes, in that order.
  std::tuple best{kNone, kNone, kNone};
  for (std::size_t nx = 0; nx < xs.size(); ++nx) {
    for (std::size_t ny = 0; ny < ys.size(); ++ny) {
      const double x = xs[nx];
      const double y = ys[ny];
      // Each one as the screen's edges leave it.
      const Vec2 shift{x + IntoRange(whole.x + x, whole.w, screen.w), y + IntoRange(whole.y + y, whole.h, screen.h)};
      const Rect moved = Shifted(body, shift);
      // One set against what lies about stands wholly clear of the things in sight, not a sliver over them.
      if ((nx >= own_xs || ny >= own_ys) && Covered(moved, in_sight, 0) > 0) continue;
      const std::tuple here{Covered(moved, in_sight, sliver), Covered(moved, about, sliver),
                            std::hypot(shift.x, shift.y)};
      if (here < best) {
        place.shift = shift;
        best = here;
      }
    }
  }
  return place;
}

}  // namespace curio::tutorials
