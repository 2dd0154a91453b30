#pragma once

#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "engine/picture_source.h"
#include "storage/asset_folder.h"
#include "storage/picture/outline.h"

namespace curio::storage::picture {

// Where one shape of the picture may draw: its opening tag, as the bytes of the file from `begin` up to `end`,
// and the rows of the root's units that its outline reaches, from `top` down to `bottom`, after all its transforms,
// and `stroke` more each way for its stroke where the picture is drawn in its own proportions; `stroked` is false only
// where it has no stroke.
struct ShapeReach {
  std::size_t begin = 0;
  std::size_t end = 0;
  double top = 0;
  double bottom = 0;
  double stroke = 0;
  bool stroked = true;
};

// Where the shapes of a picture of units so large may draw, in the order of the file.
struct ShapesRead {
  Size units;
  std::vector<ShapeReach> shapes;
};

// A picture's cost as measured, and where its shapes may draw, in the order of the file; `reach_known` is false where
// that is not known, as of a file whose tags are not where they were read.
struct Measured {
  PictureCost cost;
  std::vector<ShapeReach> reach;
  bool reach_known = true;
};

// What drawing the picture whose root element is `svg`, of the root's units `view`, costs at `scale`, and why that
// would cost more than `most_steps` or the other bounds, as "file:line: problem" at the element where it first does;
// `drawn` ends the problem's words. Takes time in proportion to the file.
Measured TooCostly(const SourceFile& file, const pugi::xml_node& svg, const Rect& view, const Scale& scale,
                   double most_steps, const std::string& drawn);

}  // namespace curio::storage::picture
