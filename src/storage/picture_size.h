#pragma once

#include "base/geometry.h"
#include "storage/asset_folder.h"

namespace curio::storage {

// The size that a picture file declares, read without drawing it. Both throw ContentError.
Size SvgSize(const SourceFile& file);
Size PngSize(const SourceFile& file);

}  // namespace curio::storage
