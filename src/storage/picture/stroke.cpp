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
  laid.pieces =
      (pen.round_joins ? outline.joins() + outline.turned() / arc_step : 2 * outline.joins()) + ends * end_pieces;
  laid.rows = std::min(arcs, pixels.h * outline.joins_within()) + ends * down;
  laid.across = std::min(arcs, pixels.w * outline.joins_within()) + ends * across;
  return laid;
}

}  // namespace curio::storage::picture
