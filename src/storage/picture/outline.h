#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "base/geometry.h"
#include "engine/svg/document.h"

namespace curio::storage::picture {

// How far along each row of a picture a shape's drawing sums and paints, as the drawing sums each row that it covers
// from its first edge to its last: the rows are taken a few together, each few from the first edge that any of them
// reaches to the last, over the rows that the shape covers among them.
class Spans {
 public:
  // Of a picture so many pixels wide and tall.
  Spans(double width, double height);

  // A fill's edge, in pixels.
  void Edge(Vec2 from, Vec2 to);
  // A piece of a stroke half so wide: its line from `from` to `to`, as far round as the width reaches, with the
  // ends of so many dashes along it.
  void Thick(Vec2 from, Vec2 to, double half, double ends = 0);
  // The pixels that the rows span, summed, and the rows that span any, and forgets them for the next shape.
  struct Spanned {
    double pixels = 0;
    double rows = 0;
    // The times that an edge meets another in a row, as the drawing works out the winding where they meet: where
    // more than two for each of its pixels cross it, and where edges lie across the same pixels of it beside others.
    double met = 0;
    double beside = 0;
    // The runs of whole and of clear pixels laid apart between edges that stand apart in a row, past the first.
    double runs = 0;
  };
  Spanned Take();

 private:
  // The few reaches so far, and so many edges cross its rows there, which sweep `swept` pixels across in all, and
  // cover `covered` of its pixels between them.
  void Reach(std::size_t few, double left, double right, double top, double bottom, double edges, double swept,
             double covered = 0);

  double width_;
  double height_;
  // The rows of each few.
  double rows_;
  std::vector<double> left_;
  std::vector<double> right_;
  std::vector<double> top_;
  std::vector<double> bottom_;
  // The rows that edges cross in each few, summed, and how far across they run along them.
  std::vector<double> crossed_;
  std::vector<double> swept_;
  // The pixels that a stroke's pieces cover along its rows in each few, summed, where they lie over one another.
  std::vector<double> covered_;
  std::vector<std::size_t> reached_;
};

// What drawing one shape lays, in pixels: the pieces that its outline is flattened in, the rows and pixels that they
// cross, how far they turn, and the spans of the rows that its fill and its stroke sum and paint; and how far it may
// draw in its own units, as `Reach`.
class Outline {
 public:
  // How far an outline may draw, in its own units, without its stroke: within the points of each piece, a curve's
  // control points too, an arc's ellipse; none if it has no point. Where any is no number, as far as it goes.
  struct Box {
    double left = HUGE_VAL;
    double right = -HUGE_VAL;
    double top = HUGE_VAL;
    double bottom = -HUGE_VAL;
  };

  // A shape drawn into the pixels of a picture `pixels` large, its fill's spans summed into `fill` where it is filled
  // and its stroke's into `stroke` where it is stroked, half `half_stroke` pixels wide, in dashes that repeat every
  // `dash_period` pixels where that is above 0, with `dashes` dashes in each round.
  Outline(Size pixels, Spans* fill, Spans* stroke, double half_stroke, double dash_period = 0, double dashes = 0);

  // A part of the outline begins at the point, in pixels, open until it is closed.
  void Begin(Vec2 point);
  // The part ends where it began, with a join there instead of two ends.
  void Close();
  // The outline is whole.
  void Finish();
  // A piece to `to`, in pixels, flattened in `pieces` lines: through `through`, a few points along it, as far as the
  // spans need to follow it.
  void Piece(const std::vector<Vec2>& through, Vec2 to, double pieces);
  // The point, in the shape's own units, may be drawn.
  void Reach(Vec2 point);
  const Box& Reaches() const { return reach_; }

  // What the outline lays.
  double pieces() const { return pieces_; }
  double rows() const { return rows_; }
  double across() const { return across_; }
  double length() const { return length_; }
  // The times that the dash pattern repeats along the parts that are dashed.
  double dash_rounds() const { return dash_rounds_; }
  double turned() const { return turned_; }
  double joins() const { return joins_; }
  // Of those, within the picture's rows.
  double turned_within() const { return turned_within_; }
  double joins_within() const { return joins_within_; }
  // The ends of its open parts.
  double ends() const { return 2 * (parts_ - closed_); }
  // The box of pixels that it covers within the picture, its stroke's width round it.
  Rect box() const;

 private:
  void Line(Vec2 to);
  // An edge from one point to the other crosses its rows, and the pixels along them.
  void Cross(Vec2 from, Vec2 to);
  // Turns by the angle between the heading so far, if any, and the new one.
  void Join(Vec2 heading);
  void Cover(Vec2 point);

  Size pixels_;
  Spans* fill_;
  Spans* stroke_;
  double half_stroke_;
  double pieces_ = 0;
  double rows_ = 0;
  double across_ = 0;
  double length_ = 0;
  double dash_period_;
  // The ends of dashes along each pixel of its length.
  double dash_ends_;
  double part_length_ = 0;
  double dash_rounds_ = 0;
  double turned_ = 0;
  double joins_ = 0;
  double turned_within_ = 0;
  double joins_within_ = 0;
  double parts_ = 0;
  double closed_ = 0;
  Vec2 at_{};
  Vec2 start_{};
  bool open_ = false;
  // Where the outline heads, in pixels, now and as its part began.
  Vec2 heading_{};
  Vec2 first_heading_{};
  double left_ = HUGE_VAL;
  double right_ = -HUGE_VAL;
  double top_ = HUGE_VAL;
  double bottom_ = -HUGE_VAL;
  Box reach_;
};

// What a stroke lays beyond its outline's two sides, in pixels: the pieces of its joins and ends, the rows and pixels
// that they cross, and its dashes, each laid as a line of its own.
struct Laid {
  double pieces = 0;
  double rows = 0;
  double across = 0;
  double dashes = 0;
};
// A pen in pixels: half its width, its ends and joins, and the dashes in each round of its dash pattern; none for a
// solid stroke.
struct PenInPixels {
  double half = 0;
  bool round_joins = false;
  svg::Cap cap = svg::Cap::kButt;
  double dashes = 0;
};
Laid Stroke(const Outline& outline, const PenInPixels& pen, Size pixels);
// The most dashes that the drawing may lay along the path stroked with the pen, wherever it is seen, at any size: the
// pattern runs along the path in its own units, where no part is longer than its pieces' control points lead, nor an
// arc than its sweep along its greater radius, and a part may begin and end within a round of the pattern. None for
// a solid stroke; endless where that is beyond counting.
double MostDashes(const svg::Path& path, const svg::Pen& pen);

}  // namespace curio::storage::picture
