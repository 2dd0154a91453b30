#pragma once

#include <pugixml.hpp>
#include <string>

#include "engine/picture_source.h"
#include "storage/asset_folder.h"
#include "storage/picture/outline.h"

namespace curio::storage::picture {

// What drawing the picture whose root element is `svg` costs at `scale`, and why that would cost more than
// `most_steps` or the other bounds, as "file:line: problem" at the shape where it first does; `drawn` ends the
// problem's words.
PictureCost TooCostly(const SourceFile& file, const pugi::xml_node& svg, const Scale& scale, double most_steps,
                      const std::string& drawn);

}  // namespace curio::storage::picture
