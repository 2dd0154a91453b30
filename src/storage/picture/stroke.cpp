#include <algorithm>
#include <cmath>

#include "storage/picture/bounds.h"
#include "storage/picture/outline.h"

namespace curio::storage::picture {

Laid Stroke(const Outline& outline, const PenInPixels& pen, Size pixels) {
  const double half = pen.half;
  // The angle of a step along a round join or end, whose chord strays from its arc by the flatness.
  const double arc_step =
      std::clamp(half > kFlatness ? 2 * std::acos(1 - kFlatness / half) : kPi / 2, kPi / kMostLinesOfACurve, kPi / 2);
  const double end_pieces = pen.cap == svg::Cap::kRound ? kPi / arc_step + 2 : pen.cap == svg::Cap::kSquare ? 3 : 1;
  const double across = std::min(2 * half, pixels.w);
  const double down = std::min(2 * half, pixels.h);
  Laid laid;
  double ends = outline.ends();
  if (pen.dashes > 0) {
    laid.dashes = std::ceil(outline.dash_rounds() * pen.dashes);
    ends += 2 * laid.dashes;
  }
  // A join is laid in a point or two, a round one along its arc in its steps; within the picture, it reaches across
  // the stroke as far as it turns.
  const double arcs = std::min(half * outline.turned_within(), 1e15);
  laid.pieces = (pen.round_joins ? outline.joins() + outline.turned() / arc_step : 2 * outline.joins()) +
                ends * end_pieces + 2 * laid.dashes;
  laid.rows = std::min(arcs, pixels.h * outline.joins_within()) + ends * down;
  laid.across = std::min(arcs, pixels.w * outline.joins_within()) + ends * across;
  return laid;
}

double MostDashes(const svg::Path& path, const svg::Pen& pen) {
  double period = 0;
  for (const double dash : pen.dashes) period += dash;
  // A pattern that SVG draws solid, as the drawing does.
  if (!(period > 0) || !std::isfinite(period) || !std::isfinite(pen.dash_offset)) return 0;
  const double each_round = static_cast<double>(pen.dashes.size()) / 2;
  const auto distance = [](Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); };
  double dashes = 0;
  double length = 0;
  bool open = false;
  // A part lays a round of dashes for each period of its length, as many again where it begins and ends within one,
  // and a dot where it never leaves its point.
  const auto finish = [&] {
    if (open) dashes += each_round * (length / period + 2) + 1;
    length = 0;
    open = false;
  };
  Vec2 at{};
  Vec2 start{};
  for (const svg::PathPiece& piece : path) {
    using Kind = svg::PathPiece::Kind;
    switch (piece.kind) {
      case Kind::kMove:
        finish();
        at = start = piece.to;
        continue;
      case Kind::kLine:
        length += distance(at, piece.to);
        break;
      case Kind::kQuad:
        length += distance(at, piece.control1) + distance(piece.control1, piece.to);
        break;
      case Kind::kCubic:
        length += distance(at, piece.control1) + distance(piece.control1, piece.control2) +
                  distance(piece.control2, piece.to);
        break;
      case Kind::kArc:
        if (const std::optional<svg::CentredArc> arc = svg::Centred(at, piece)) {
          length += std::abs(arc->sweep) * std::max(arc->rx, arc->ry);
        } else {
          length += distance(at, piece.to);
        }
        break;
      case Kind::kClose:
        length += distance(at, start);
        open = true;
        finish();
        at = start;
        continue;
    }
    open = true;
    at = piece.to;
  }
  finish();
  return std::isnan(dashes) ? HUGE_VAL : dashes;
}

}  // namespace curio::storage::picture
