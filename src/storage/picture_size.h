#pragma once

#include <functional>
#include <string>

#include "base/geometry.h"
#include "storage/asset_folder.h"

namespace curio::storage {

// A picture file as read, without drawing it.
struct PictureFile {
  // The size that it declares.
  Size size;
  // Why drawing it would cost more than any picture of a pack may, as "file:line: problem"; empty if it would not.
  // Such a picture is left blank.
  std::string too_costly;
};

// Both throw ContentError.
PictureFile ReadSvg(const SourceFile& file);
PictureFile ReadPng(const SourceFile& file);

// For an SVG file that declares that size: why drawing `part` of it, in fractions of its width and height, at `drawn`
// pixels would cost more than any picture of a pack may, as "file:line: problem"; empty if it would not. What is drawn
// no larger than the declared size, or than the whole was once found to draw at within the bounds, is not read again.
std::function<std::string(Size drawn, const Rect& part)> MeasureWhenDrawnLarger(std::string file, Size declared);

}  // namespace curio::storage
