// What a document's fills and strokes lay over a shape: a colour, or a gradient placed as SVG places it, in the box of
// the shape's outline or in the shape's own units.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "base/geometry.h"
#include "desktop/draw/vector/paints.h"
#include "engine/scene/transform.h"
#include "engine/svg/document.h"

namespace curio::desktop::vector {

// The upright box of the outline that the path draws, in its own units: of its lines, curves and arcs themselves, not
// of their control points, as a gradient over the shape's box is laid. None where it has no point.
std::optional<Rect> BoxOf(const svg::Path& path);

// A share from 0 to 1 of what may be anything, not a number taken as 0.
double Share(double level);

class SvgPaints {
 public:
  explicit SvgPaints(const svg::Document& document) : document_(document) {}

  // What `paint` lays over the shape of `path`, whose units `to_pixels` maps to pixels, faded by `opacity`: none where
  // it lays nothing, as a gradient over a box of no width or height, or with no stops.
  std::optional<Paint> PaintOf(const svg::Paint& paint, double opacity, const svg::Path& path,
                               const Transform& to_pixels);

 private:
  const Ramp& RampOf(std::size_t gradient, double opacity);

  const svg::Document& document_;
  // The ramps made so far, by gradient and opacity, as the shapes of a picture share a few.
  std::map<std::pair<std::size_t, double>, std::unique_ptr<Ramp>> ramps_;
};

}  // namespace curio::desktop::vector
