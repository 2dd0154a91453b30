#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "engine/picture_source.h"
#include "engine/svg/document.h"

namespace curio::storage::picture {

// Where one shape of the picture may draw: the rows of the root's units that its outline reaches, from `top` down to
// `bottom`, after all its transforms, and `stroke` more each way for its stroke where the picture is drawn in its own
// proportions; `stroked` is false only where it has no stroke.
struct ShapeReach {
  double top = 0;
  double bottom = 0;
  double stroke = 0;
  bool stroked = true;
};

// A picture's cost as measured, and where each of its shapes may draw, by its index in the document.
struct Measured {
  PictureCost cost;
  std::vector<ShapeReach> reach;
};

// What drawing `part` of the picture, in fractions of its width and height, at `drawn` pixels costs, and why that
// would cost more than `most_steps` or the other bounds, as "file:line: problem" at the shape where it first does;
// `words` ends the problem's words. Takes time in proportion to the document's pieces.
Measured Measure(const svg::Document& document, const std::string& file, Size drawn, const Rect& part,
                 double most_steps, const std::string& words);

}  // namespace curio::storage::picture
