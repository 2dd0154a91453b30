#pragma once

#include <cstddef>
#include <string_view>

#include "storage/picture/outline.h"

namespace curio::storage::picture {

// Of a path's data, the segments that it is drawn in. A command followed by more numbers than it takes repeats itself.
std::size_t PathSegments(std::string_view path);

// Each traces a shape's outline, in its own units, as far as it may reach when it is drawn. A path's data is read on
// past what the drawing cannot read, where the drawing ends the outline.
void TracePath(std::string_view data, Outline& outline);
void TracePoints(std::string_view points, bool closed, Outline& outline);
// A box's outline, as its four sides.
void TraceBox(double x, double y, double width, double height, Outline& outline);

}  // namespace curio::storage::picture
