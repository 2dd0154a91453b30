#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "base/geometry.h"

namespace curio::storage::picture {

// How a shape is drawn: its pixels to a unit, across and down, the pixels drawn, and the picture's own width and height
// in its units, which its percentages are of.
struct Scale {
  double x;
  double y;
  Size picture;
  Size units;
};

// What a stroke adds to the sides of its shape: pieces, and how far they reach, in pixels.
struct Ends {
  double pieces = 0;
  double across = 0;
  double down = 0;
};

// What drawing one shape reaches and covers, in pixels.
class Outline {
 public:
  // How far an outline may draw, in its own units, without its stroke: within the points of each segment, a curve's
  // control points too; none if it has no point. Where any is no number, as far as it goes.
  struct Box {
    double left = HUGE_VAL;
    double right = -HUGE_VAL;
    double top = HUGE_VAL;
    double bottom = -HUGE_VAL;
  };
  explicit Outline(const Scale& scale) : scale_(scale) {}

  // A part of the outline begins at the point, open until it is closed.
  void Begin(Vec2 point) {
    Cover(point);
    ++parts_;
    heading_ = first_heading_ = {};
  }
  // The part ends where it began, with a join there instead of two ends.
  void Close() {
    ++closed_;
    Join(first_heading_);
    heading_ = {};
  }

  // A segment from `from` through the other points, straight if there are no others between.
  void Segment(Vec2 from, std::initializer_list<Vec2> points);
  // A segment that reaches so far, across and down, in the shape's own units, turning by `turn` on the way.
  void Reached(double across, double down, bool curved, double turn = 0);
  void Cover(Vec2 point) {
    left_ = std::min(left_, point.x);
    right_ = std::max(right_, point.x);
    top_ = std::min(top_, point.y);
    bottom_ = std::max(bottom_, point.y);
    Reach(point);
  }
  // The outline may draw as far as the point, beyond what it covers as counted here, as an arc may.
  void Reach(Vec2 point) {
    // A point that is no number may stand anywhere.
    if (std::isnan(point.x) || std::isnan(point.y)) {
      reach_ = {-HUGE_VAL, HUGE_VAL, -HUGE_VAL, HUGE_VAL};
      return;
    }
    reach_.left = std::min(reach_.left, point.x);
    reach_.right = std::max(reach_.right, point.x);
    reach_.top = std::min(reach_.top, point.y);
    reach_.bottom = std::max(reach_.bottom, point.y);
  }
  const Box& Reaches() const { return reach_; }

  // The steps of drawing the shape's outline, of so many sides, with what its stroke adds.
  // Its pieces cross the rows that it covers, widened by `margin` of its units.
  double Steps(double sides, double margin, const Ends& ends = {}) const;
  // The pieces that the outline is laid in, of so many sides, with what its stroke adds.
  double Edges(double sides, const Ends& ends) const { return sides * pieces_ + ends.pieces; }
  // What a stroke `width` pixels wide adds to the sides: pieces at its joins, round ones along their arcs, ends where
  // its parts are open, and two ends to each dash of a pattern that repeats every `period` pixels with `dashes` dashes.
  Ends Stroke(double width, bool round_joins, std::string_view cap, double period, double dashes) const;
  // The pixels of its bounding box, widened by `margin` of its units all round, within the picture's size.
  double Covered(double margin) const;

 private:
  // Turns by the angle between the heading so far, if any, and the new one.
  void Join(Vec2 heading);

  // Beyond this, a length is as good as endless.
  static constexpr double kFarthest = 1e15;

  Scale scale_;
  double reached_ = 0;
  double reached_down_ = 0;
  // How far its segments reach across, so far as they stand across rows, and down, so far as they move across.
  double moving_ = 0;
  double movers_down_ = 0;
  double pieces_ = 0;
  // How long the outline is, in pixels, how far it turns, and at how many joins.
  double length_ = 0;
  double turned_ = 0;
  double joins_ = 0;
  std::size_t parts_ = 0;
  std::size_t closed_ = 0;
  // Where the outline heads, in pixels, now and as its part began.
  Vec2 heading_{};
  Vec2 first_heading_{};
  double left_ = HUGE_VAL;
  double right_ = -HUGE_VAL;
  double top_ = HUGE_VAL;
  double bottom_ = -HUGE_VAL;
  Box reach_;
};

// Of a stroke's dash pattern, how long it is in the shape's units before it repeats, and how many dashes it has in that
// length; none for a solid stroke. A list of an odd count of lengths is taken twice.
std::pair<double, double> DashPattern(std::string_view pattern);

}  // namespace curio::storage::picture
