// SVG's basic shapes as the paths that SVG 2 makes them: where each begins and which way it runs, as its dashes
// follow it.
#pragma once

#include <optional>

#include "engine/svg/document.h"

namespace curio::storage::picture {

// From the top left corner, right along the top side first, its corners rounded by quarter ellipses of `rx` and `ry`,
// either standing for both where only one is given, each held to half its side; none for a side of no length.
svg::Path RectPath(double x, double y, double width, double height, std::optional<double> rx, std::optional<double> ry);
// From (cx + rx, cy) towards (cx, cy + ry), in four arcs; none for a radius of no length.
svg::Path EllipsePath(double cx, double cy, double rx, double ry);
svg::Path LinePath(Vec2 from, Vec2 to);

}  // namespace curio::storage::picture
