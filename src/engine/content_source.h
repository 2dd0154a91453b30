#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/value.h"

namespace curio {

// Display strings as (id, text).
using StringTable = std::vector<std::pair<std::string, std::string>>;

// Where the engine reads the pack's data from. Paths carry no extension: "assets/content/database/items".
class ContentSource {
 public:
  virtual ~ContentSource() = default;

  // A list of records, or no value when the pack has no such collection.
  virtual std::optional<Value> ReadCollection(std::string_view path) = 0;
  virtual std::optional<StringTable> ReadStringTable(std::string_view path) = 0;
};

}  // namespace curio
