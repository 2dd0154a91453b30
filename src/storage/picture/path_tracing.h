#pragma once

#include <cstddef>

#include "engine/scene/transform.h"
#include "engine/svg/document.h"
#include "storage/picture/outline.h"

namespace curio::storage::picture {

// The segments that a path is drawn in: each of its pieces.
std::size_t Segments(const svg::Path& path);

// Traces a shape's path, in its own units, into its outline in the pixels that `to_pixels` maps them to, each curve
// and arc flattened in as many lines as the drawing lays it in.
void TracePath(const svg::Path& path, const Transform& to_pixels, Outline& outline);

}  // namespace curio::storage::picture
