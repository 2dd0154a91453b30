#pragma once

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

}  // namespace curio::storage
