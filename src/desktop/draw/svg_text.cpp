/*
 * Finds attribute values by plain text search, and turns shapes' byte ranges in a file into ranges
 * in its text, giving up all of them if one doesn't fit.
 */
#include "desktop/draw/svg_text.h"

#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "base/text.h"

namespace curio::desktop {

std::string Attribute(const std::string& tag, const std::string& name) {
  for (std::size_t at = tag.find(name + "=", 1); at != std::string::npos; at = tag.find(name + "=", at + 1)) {
    const std::size_t quote = at + name.size() + 1;
    // Otherwise `width=` would also match inside `stroke-width=`.
    if (tag[at - 1] > ' ' || quote >= tag.size()) continue;
    return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
  }
  return "";
}

std::vector<ShapeRows> ShapesIn(const std::string& text, std::size_t offset, const std::vector<ShapeRows>& shapes) {
  std::vector<ShapeRows> within;
  within.reserve(shapes.size());
  std::size_t least = 0;
  for (ShapeRows shape : shapes) {
    // With offset 100, a shape from 120 to 130 becomes 20 to 30, and the next may begin at 130 at
    // the earliest.
    if (shape.begin < offset + least || shape.end <= shape.begin || shape.end - offset > text.size()) return {};
    shape.begin -= offset;
    shape.end -= offset;
    if (text[shape.begin] != '<' || text[shape.end - 1] != '>') return {};
    least = shape.end;
    within.push_back(shape);
  }
  return within;
}

}  // namespace curio::desktop
