// The outlines of an SVG picture's shapes as it writes them: path data, and the lists of points of its polylines and
// polygons.
#pragma once

#include <string_view>

#include "engine/svg/document.h"

namespace curio::storage::picture {

// The path that SVG path data draws, each piece absolute: read to the first fault in it, with what came before; a
// command that lacks some of its numbers is left out whole. A part that follows a close without a move of its own
// begins with a move to where the closed part began. A path that does not begin with a move draws nothing.
svg::Path ReadPathData(std::string_view data);

// A polyline's path through a list of points, or a polygon's when `closed`, read to the first fault in the list, and
// an odd number left out.
svg::Path ReadPoints(std::string_view points, bool closed);

}  // namespace curio::storage::picture
