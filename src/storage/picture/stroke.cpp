#include "storage/picture/outline.h"

#include <algorithm>
#include <cmath>

#include "base/svg_numbers.h"
#include "storage/picture/bounds.h"

namespace curio::storage::picture {

Ends Outline::Stroke(double width, bool round_joins, std::string_view cap, double period, double dashes) const {
  const double half = width / 2;
  // A half turn of a round end or join, in pieces.
  const double half_turn =
      half > 0 ? std::max(2.0, std::ceil(kPi / (2 * std::acos(half / (half + kRoundTolerance))))) : 2;
  const double end_pieces = cap == "round" ? half_turn : cap == "square" ? 3 : 1;
  const double end_reach = AtMost(width, std::max(scale_.picture.w, scale_.picture.h));
  double ends = 2 * std::max(0.0, static_cast<double>(parts_) - static_cast<double>(closed_));
  double sides = 0;
  if (period > 0 && dashes > 0) {
    const double dashed = std::ceil(dashes * AtMost(length_ / period, kFarthest));
    ends += 2 * dashed;
    sides += 2 * dashed;
  }
  // A join reaches across the stroke as far as it turns, a round one along its arc; one that is not round is laid
  // within the pieces of the sides.
  const double arcs = AtMost((round_joins ? half : width / kPi) * turned_, kFarthest);
  Ends added{(round_joins ? joins_ + half_turn * turned_ / kPi : 0) + sides + ends * end_pieces, 0, 0};
  added.across = AtMost(arcs, scale_.picture.w * joins_) + ends * AtMost(end_reach, scale_.picture.w);
  added.down = AtMost(arcs, scale_.picture.h * joins_) + ends * AtMost(end_reach, scale_.picture.h);
  return added;
}

std::pair<double, double> DashPattern(std::string_view pattern) {
  double period = 0;
  std::size_t lengths = 0;
  Numbers numbers(pattern);
  while (!numbers.AtEnd()) {
    if (!numbers.NumberNext()) {
      numbers.Pass();
      continue;
    }
    period += std::abs(numbers.Next());
    ++lengths;
  }
  if (!(period > 0)) return {0, 0};
  if (lengths % 2 == 1) return {2 * period, static_cast<double>(lengths)};
  return {period, static_cast<double>(lengths / 2)};
}

}  // namespace curio::storage::picture
