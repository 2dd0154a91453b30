// What a shape's fill or stroke lays on the pixels that it covers: one colour, or the colours of a gradient along a
// line or round a centre.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/draw/bitmap.h"
#include "desktop/draw/pixel_view.h"
#include "desktop/draw/vector/area_fill.h"
#include "engine/scene/transform.h"
#include "engine/svg/document.h"

namespace curio::desktop::vector {

// A gradient's colour at a place along it, in steps of 1/255 of its length, with alpha multiplied in.
using Ramp = std::array<Pixel, 256>;

// A gradient's colour given at a place along it, from 0 to 1, with its own alpha.
struct Stop {
  double offset = 0;
  Color color;
  double alpha = 1;
};

// The ramp of a gradient whose stops stand in order, faded by `opacity`; its colours mix as they are, before alpha is
// multiplied in.
Ramp RampOf(const std::vector<Stop>& stops, double opacity);
// The one colour of a ramp of a single stop: `color` at `alpha`, with alpha multiplied in.
Pixel ColorOf(const Color& color, double alpha);

using Spread = svg::Spread;

struct Paint {
  enum class Kind { kColor, kLinear, kRadial, kFocal };
  Kind kind = Kind::kColor;
  // For a colour, with alpha multiplied in.
  Pixel color = 0;
  // For a gradient: from a pixel's centre to where it stands along the gradient, which runs from (0, 0) to (1, 0),
  // or out from (0, 0) to a radius of 1; or, from a focal circle round (0, 0) of radius `focal_radius` out to the
  // circle round `centre` of radius 1, each circle between them standing as far along from the one to the other as
  // its centre and its radius.
  std::shared_ptr<const Ramp> ramp;
  Transform to_gradient;
  Spread spread = Spread::kPad;
  Vec2 centre;
  double focal_radius = 0;
};

// What a gradient lays, `from_pixels` mapping pixels into the units that its points and lengths are given in (its own
// transform, and the shape's box where it is laid over it, already taken), in the colours of `ramp`: along its line,
// or out from its focal circle to its circle as SVG 2 has it, a point taking the colour of the largest circle that
// passes through it, and spread beyond their ends as it says. A line or circle of no length lays the colour of its
// last stop; where its circles are one, or beyond the cone that they touch when the focal circle is not within the
// other, it lays nothing.
std::optional<Paint> GradientPaint(const svg::Gradient& gradient, const Transform& from_pixels,
                                   std::shared_ptr<const Ramp> ramp);

// Lays the paint over the pixels of the row that a shape covers, at the levels that it covers them.
void PaintRow(const Paint& paint, const CoveredRow& row, const PixelView& target);
// The same over `pixels`, the row's first, wherever they are held: the row's place in the picture tells where a
// gradient stands.
void PaintRow(const Paint& paint, const CoveredRow& row, Pixel* pixels);

}  // namespace curio::desktop::vector
