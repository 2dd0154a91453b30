// The area that a pen of some width covers as it traces the lines of an outline, with its joins, its ends and its
// dashes, laid as rings for the picture's own drawing to fill.
#pragma once

#include <vector>

#include "desktop/draw/vector/lines.h"

namespace curio::desktop::vector {

// How an open line ends: flat at its last point, with half a disc beyond it, or with half a square beyond it.
enum class Cap { kButt, kRound, kSquare };
// How the pen turns a corner on its outer side: to the point where the two edges meet, round, or straight across.
enum class Join { kMiter, kRound, kBevel };

struct Stroke {
  // In pixels.
  double width = 1;
  Cap cap = Cap::kButt;
  Join join = Join::kMiter;
  // The longest miter, from the corner's outer point to its inner one, in widths: a sharper corner is bevelled.
  double miter_limit = 4;
  // Lengths in pixels, each dash then the gap after it, repeated along each line; empty for a solid line. An odd
  // count is laid twice over. Any negative length, or none above zero, leaves the line solid.
  std::vector<double> dashes;
  // How far into the dashes each line begins.
  double dash_offset = 0;
};

// The area that the stroke of the lines covers, as rings filled by the nonzero rule. Every ring winds the same way
// round what it covers, so that where they overlap they add up and never cancel; nothing outside the area is wound
// round. An open line makes one ring, a closed line two, and each dash one. A line that never leaves its first point
// makes a disc for a round cap, a square along the axes for a square one, and nothing for a butt. A width of zero
// or less makes no rings.
Rings StrokeLines(const Lines& lines, const Stroke& stroke);

}  // namespace curio::desktop::vector
