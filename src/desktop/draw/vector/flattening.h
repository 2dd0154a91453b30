// Lays the outlines of a picture's shapes, given in their own units, in straight lines in pixels: each part of an
// outline is one Line, and curves are flattened in pixels so that no chord strays more than kFlatness from them.
#pragma once

#include <optional>

#include "base/geometry.h"
#include "desktop/draw/vector/lines.h"
#include "engine/scene/transform.h"
#include "engine/svg/document.h"

namespace curio::desktop::vector {

// The outline of a path, laid through `to_space` with no chord straying more than `flatness` there. A part that is
// only a moveto lays nothing; one that draws but never leaves its first point lays that point alone, a part of one
// point, for a stroke's ends to draw. Where the band of rows drawn is given, in the pixels that `to_pixels` maps the
// space laid in to, a curve is laid finely only where it meets them, and as its chords above and below them
// (Outline::See): what it covers within them is the same, and its points are bounded by what is seen of it, however
// large it is. Where `lengths`, each line keeps the length along the path of each of its segments (Line::along).
Lines FlattenPath(const svg::Path& path, const Transform& to_space, double flatness, const std::optional<Band>& band,
                  const Transform& to_pixels, bool lengths = false);
// The same laid in pixels, no chord straying more than kFlatness, for a fill: each part is taken as closed. A path that
// reaches beyond what numbers hold in pixels is laid in its own units and cut where it leaves a box far larger than
// any picture, keeping its edges' directions within it, before it is mapped.
Lines FlattenPath(const svg::Path& path, const Transform& to_pixels, const std::optional<Band>& band = std::nullopt);

}  // namespace curio::desktop::vector
