#pragma once

#include <memory>
#include <string>

#include "engine/svg/document.h"
#include "storage/asset_folder.h"

namespace curio::storage::picture {

// An SVG file read once into the document that its measure, its estimate and its drawing all walk.
struct SvgRead {
  // Null where the file is refused.
  std::shared_ptr<const svg::Document> document;
  // Why it is refused, as "file:line: problem": it is no SVG picture, or it passes a bound on its bytes, its nesting
  // or its counts (bounds.h).
  std::string refused;
  // The size that it declares, also where it is refused for a bound; none where that cannot be read.
  Size size;
};

SvgRead ReadSvgDocument(const SourceFile& file);

}  // namespace curio::storage::picture
