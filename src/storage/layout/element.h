#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/asset_folder.h"
#include "storage/content_error.h"

namespace curio::storage {

struct Attribute {
  std::string name;
  std::string value;
  Place place;
};

// An XML element that remembers where it was written.
struct Element {
  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  Place place;

  // The attribute of that name, or null.
  const Attribute* Find(std::string_view name) const;
  // Throws ContentError if there is none.
  const Attribute& Require(std::string_view name) const;
};

// Reads a file whose root element must be `root_tag`. Throws ContentError.
Element ParseXml(const SourceFile& file, std::string_view root_tag);

}  // namespace curio::storage
