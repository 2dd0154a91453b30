#include "storage/picture/outline.h"

#include <algorithm>
#include <cmath>

#include "base/svg_numbers.h"
#include "storage/picture/bounds.h"

namespace curio::storage::picture {
namespace {

// The angle between two directions, from 0 to a half turn; 0 if either is none.
double Turn(Vec2 from, Vec2 to) {
  const double lengths = std::hypot(from.x, from.y) * std::hypot(to.x, to.y);
  if (!(lengths > 0)) return 0;
  return std::acos(std::clamp((from.x * to.x + from.y * to.y) / lengths, -1.0, 1.0));
}

}  // namespace

void Outline::Segment(Vec2 from, std::initializer_list<Vec2> points) {
  double left = from.x;
  double right = from.x;
  double top = from.y;
  double bottom = from.y;
  Vec2 at = from;
  for (const Vec2 point : points) {
    left = std::min(left, point.x);
    right = std::max(right, point.x);
    top = std::min(top, point.y);
    bottom = std::max(bottom, point.y);
    // A curve turns no more than the lines through its points do, and is no longer than they are.
    const Vec2 heading{(point.x - at.x) * scale_.x, (point.y - at.y) * scale_.y};
    if (heading.x != 0 || heading.y != 0) {
      Join(heading);
      length_ += AtMost(std::hypot(heading.x, heading.y), kFarthest);
      at = point;
    }
  }
  Reached(right - left, bottom - top, points.size() > 1);
  Cover(from);
  for (const Vec2 point : points) Cover(point);
}

void Outline::Reached(double across, double down, bool curved, double turn) {
  const double pixels_down = AtMost(down * scale_.y, scale_.picture.h);
  const double pixels = AtMost(across * scale_.x, scale_.picture.w) + pixels_down;
  reached_ += pixels;
  reached_down_ += pixels_down;
  // What a segment reaches across moves it past others only as far as it stands across rows.
  moving_ += (pixels - pixels_down) * std::min(1.0, pixels_down);
  movers_down_ += pixels_down * std::min(1.0, pixels - pixels_down);
  pieces_ += curved ? 1 + std::max(pixels / kPixelsPerPiece, 2 * std::sqrt(pixels)) : 1;
  if (turn > 0) {
    length_ += AtMost((across * scale_.x + down * scale_.y), kFarthest);
    turned_ += turn;
    ++joins_;
  }
}

double Outline::Steps(double sides, double margin, const Ends& ends) const {
  const double rows =
      top_ <= bottom_ ? std::max(1.0, AtMost((bottom_ - top_ + 2 * margin) * scale_.y, scale_.picture.h)) : 1;
  const double active = (sides * reached_down_ + ends.down) / rows;
  const double crossings = (sides * pieces_ + ends.pieces) * active;
  // The row's edges are sorted again by passes over them all, as many as the places that the edge which moves
  // farthest moves past others: an edge that reaches across the shape passes as many of them as it reaches past, and
  // of those that move in the same rows, the farthest counts.
  const double columns =
      left_ <= right_ ? std::max(1.0, AtMost((right_ - left_ + 2 * margin) * scale_.x, scale_.picture.w)) : 1;
  const double moving_at_once = std::max(1.0, sides * movers_down_ / rows);
  const double passes = active * active * sides * moving_ / columns / moving_at_once;
  return kStepsPerPixelReached * (sides * reached_ + ends.across + ends.down) + crossings / kCrossingsPerStep +
         passes / kPassesPerStep;
}

double Outline::Covered(double margin) const {
  if (!(left_ <= right_ && top_ <= bottom_)) return 0;
  return AtMost((right_ - left_ + 2 * margin) * scale_.x, scale_.picture.w) *
         AtMost((bottom_ - top_ + 2 * margin) * scale_.y, scale_.picture.h);
}

void Outline::Join(Vec2 heading) {
  if (heading_.x != 0 || heading_.y != 0) {
    turned_ += Turn(heading_, heading);
    ++joins_;
  } else if (first_heading_.x == 0 && first_heading_.y == 0) {
    first_heading_ = heading;
  }
  heading_ = heading;
}

}  // namespace curio::storage::picture
