#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "engine/picture_source.h"
#include "storage/asset_folder.h"

namespace curio::storage {

namespace picture {
struct ShapesRead;
}

// A picture file as read, without drawing it.
struct PictureFile {
  // The size that it declares.
  Size size;
  // Why drawing it would cost more than any picture of a pack may, as "file:line: problem"; empty if it would not.
  // Such a picture is left blank.
  std::string too_costly;
  // The most edges that any one of its shapes is laid in, at its declared size, as estimated, and the steps of its
  // drawing.
  double edges = 0;
  double steps = 0;
  // Of an SVG file, where each shape that it holds may draw, in the order of the file; null where that is not known.
  std::shared_ptr<const picture::ShapesRead> reach;
};

// Both throw ContentError.
PictureFile ReadSvg(const SourceFile& file);
PictureFile ReadPng(const SourceFile& file);

// For an SVG file as read: what drawing `part` of it, in fractions of its width and height, at `drawn` pixels costs,
// and why that would cost more than any picture of a pack may, if it would, with where each of its shapes may draw
// (`PictureCost::shapes`), its stroke as far as it reaches drawn in those proportions. What is drawn no larger than the
// declared size, or than the whole was once found to draw at within the bounds, is not read again; a file that no
// longer reads then is left blank, told as one that would cost too much.
std::function<PictureCost(Size drawn, const Rect& part)> MeasureWhenDrawnLarger(std::string file,
                                                                                const PictureFile& read);

}  // namespace curio::storage
