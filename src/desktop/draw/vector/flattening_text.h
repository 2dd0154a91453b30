// Lays outlines given as SVG writes them in its text, in straight lines in pixels: path data, points lists and the
// basic shapes, as the drawing of a picture's text read them.
#pragma once

#include <optional>
#include <string_view>

#include "base/geometry.h"
#include "desktop/draw/vector/lines.h"
#include "engine/scene/transform.h"

namespace curio::desktop::vector {

// The outline that SVG path data draws. On the first fault in it, the outline ends with what came before.
Lines FlattenPath(std::string_view data, const Transform& to_pixels);

// A rectangle from its top left corner, its corners rounded by quarter ellipses where a radius is given. Its line
// begins at the left end of its top side and runs to the right first.
Lines FlattenRect(double x, double y, double width, double height, std::optional<double> rx, std::optional<double> ry,
                  const Transform& to_pixels);

// An ellipse, or a circle where the radii are the same. Its line begins at (cx + rx, cy) and runs towards (cx, cy +
// ry).
Lines FlattenEllipse(double cx, double cy, double rx, double ry, const Transform& to_pixels);

// A polygon when `closed`, otherwise a polyline, through the points of an SVG points list.
Lines FlattenPoints(std::string_view points, bool closed, const Transform& to_pixels);

Lines FlattenLine(Vec2 from, Vec2 to, const Transform& to_pixels);

}  // namespace curio::desktop::vector
