#pragma once

#include <pugixml.hpp>
#include <string>

#include "storage/asset_folder.h"
#include "storage/picture/outline.h"

namespace curio::storage::picture {

// What drawing the picture whose root element is `svg` would cost beyond the bounds, as "file:line: problem" at the
// shape where it first does, at `scale` and within `most_steps`; empty if it would not. `drawn` ends the problem's
// words. Keeps in `most_edges` the most edges that any one shape is laid in.
std::string TooCostly(const SourceFile& file, const pugi::xml_node& svg, const Scale& scale, double most_steps,
                      const std::string& drawn, double& most_edges);

}  // namespace curio::storage::picture
