// The area that a pen of some width covers as it traces the lines of an outline, with its joins, its ends and its
// dashes, laid as rings for the picture's own drawing to fill.
#pragma once

#include <optional>
#include <vector>

#include "desktop/draw/vector/lines.h"
#include "engine/scene/transform.h"
#include "engine/svg/document.h"

namespace curio::desktop::vector {

// How an open line ends: flat at its last point, with half a disc beyond it, or with half a square beyond it.
using Cap = svg::Cap;
// How the pen turns a corner on its outer side: to the point where the two edges meet, round, or straight across.
using Join = svg::Join;

// A pen in the lines' own units: its width; the longest miter, from the corner's outer point to its inner one, in
// widths, past which a sharper corner is bevelled; and its dashes, each dash then the gap after it, repeated along each
// line, empty for a solid line, an odd count laid twice over, and any negative length, or none above zero, leaving
// the line solid.
using Stroke = svg::Pen;

// The area that the stroke of the lines covers, as rings filled by the nonzero rule. Every ring winds the same way
// round what it covers, so that where they overlap they add up and never cancel; nothing outside the area is wound
// round. An open line makes one ring, a closed line two, and each dash one. A line that never leaves its first point
// makes a disc for a round cap, a square along the axes for a square one, and nothing for a butt. A width of zero
// or less makes no rings.
Rings StrokeLines(const Lines& lines, const Stroke& stroke);

// The area that the pen covers along the path, in pixels: the path is flattened and stroked in its own units, where
// the pen's width, joins, ends and dashes are given, finely enough that no edge strays more than kFlatness from the
// true one in pixels, and its rings then mapped by `to_pixels`, which may stretch them more one way than another or
// skew them. A part of the path that is only a moveto draws nothing; one that draws but never leaves its point makes
// a dot for a round or square end, square to the axes of the path's units. Where the band of rows drawn is given, the
// stroke is laid as it is seen there: its curves laid finely only where their stroke may reach the band (as
// FlattenPath lays them), and its dashes only there, the pattern moving on at once along the rest by the curves' own
// lengths, so that each dash stands where SVG puts it at any size; at most svg::kMostDashes of them, past which the
// rest of the line is laid solid (the measure tells a stroke of more).
Rings StrokePath(const svg::Path& path, const svg::Pen& pen, const Transform& to_pixels,
                 const std::optional<Band>& band = std::nullopt);

}  // namespace curio::desktop::vector
