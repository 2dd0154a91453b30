// The dashes of a stroke's lines: the pieces of each line that its pattern of dashes and gaps lays, each handed on
// to be stroked as a line of its own.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "desktop/draw/vector/lines.h"
#include "engine/scene/transform.h"
#include "engine/svg/document.h"

namespace curio::desktop::vector {

// The points without those nearer than `same` to the one before, nor, for a closed line, those at its end that repeat
// its first.
void Distinct(std::span<const Vec2> points, bool closed, double same, std::vector<Vec2>& out);
// The same of a line whose segments are `along` long (Line::along), with the lengths of those left, each point left
// out lengthening the segment that now passes it.
void Distinct(std::span<const Vec2> points, std::span<const double> along, bool closed, double same,
              std::vector<Vec2>& out, std::vector<double>& out_along);

// A stroke lays at most this many dashes, where they may be seen, and the rest of it solid: the measure leaves blank
// a picture with a stroke of more.
using svg::kMostDashes;

class Dashes {
 public:
  // Lays a dash: its points, and its direction should they all be one point.
  using LayDash = std::function<void(std::span<const Vec2>, Vec2)>;

  // Of a pattern of dash and gap lengths, even, none negative and some above zero, `total` long in all, begun
  // `offset` into it. Where a band that may be seen is given, in the pixels that `to_pixels` maps the line's space to,
  // the dashes are laid only within it: across the rest the pattern moves on by its length at once, and a dash that
  // runs out of the band is laid on, unseen, to where the line is next seen or ends. Past kMostDashes among all the
  // lines, the rest is laid solid. Points nearer than `same` are one.
  Dashes(std::span<const double> pattern, double total, double offset, double same, const std::optional<Band>& seen,
         const Transform& to_pixels);

  // Lays the dashes of the line.
  void Lay(const Line& line, const LayDash& lay);

 private:
  // Lays the dashes from `at` to `stop` along the segment from `from` to `to`, `span` long.
  void Walk(Vec2 from, Vec2 to, double span, double at, double stop);
  // Moves the pattern on by `length` of the line, unseen, which ends at `end`.
  void Skip(double length, Vec2 end);
  // The shares of the segment from `from` to `to`, from and to, that lie within the band that may be seen: all of it
  // where there is none given, and none, begin past end, where it lies wholly outside.
  std::pair<double, double> SeenPart(Vec2 from, Vec2 to) const;

  std::span<const double> pattern_;
  double total_;
  double offset_;
  double same_;
  std::optional<Band> seen_;
  Transform to_pixels_;
  const LayDash* lay_ = nullptr;
  // The line being dashed and the dash being laid, the pattern, where it stands in it, and the dashes laid so far.
  std::vector<Vec2> path_;
  // The length of each of its segments, where the line keeps them.
  std::vector<double> along_;
  std::vector<Vec2> piece_;
  size_t index_ = 0;
  double left_ = 0;
  bool on_ = false;
  // Whether some of the dash being laid may be seen.
  bool piece_seen_ = false;
  size_t dashes_ = 0;
};

}  // namespace curio::desktop::vector
