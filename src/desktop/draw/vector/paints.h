// What a shape's fill or stroke lays on the pixels that it covers: one colour, or the colours of a gradient along a
// line or round a centre.
#pragma once

#include <array>
#include <memory>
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

using Spread = svg::Spread;

struct Paint {
  enum class Kind { kColor, kLinear, kRadial };
  Kind kind = Kind::kColor;
  // For a colour, with alpha multiplied in.
  Pixel color = 0;
  // For a gradient: from a pixel's centre to where it stands along the gradient, which runs from (0, 0) to (1, 0),
  // or out from (0, 0) to a radius of 1.
  std::shared_ptr<const Ramp> ramp;
  Transform to_gradient;
  Spread spread = Spread::kPad;
};

// Lays the paint over the pixels of the row that a shape covers, at the levels that it covers them.
void PaintRow(const Paint& paint, const CoveredRow& row, const PixelView& target);
// The same over `pixels`, the row's first, wherever they are held: the row's place in the picture tells where a
// gradient stands.
void PaintRow(const Paint& paint, const CoveredRow& row, Pixel* pixels);

}  // namespace curio::desktop::vector
