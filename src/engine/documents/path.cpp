/*
 * Walks a dotted path one component at a time, by position in lists and by field name elsewhere.
 */
#include "engine/documents/path.h"

#include <algorithm>
#include <charconv>

namespace curio {
namespace {

const Value& Step(const Value& from, std::string_view component) {
  if (!from.IsList()) return from[component];
  std::size_t position = 0;
  const char* const end = component.data() + component.size();
  const auto [stop, error] = std::from_chars(component.data(), end, position);
  // The whole component must be a number: "2x" stops early and is sent past the end of the list,
  // where nothing is found.
  return from.At(error == std::errc() && stop == end ? position : from.size());
}

}  // namespace

const Value& ValueAtPath(const Value& root, std::string_view path) {
  const Value* value = &root;
  while (!path.empty()) {
    const std::string_view component = FirstComponent(path);
    value = &Step(*value, component);
    // The last component has no dot after it, so the cut is held to what is left.
    path.remove_prefix(std::min(component.size() + 1, path.size()));
  }
  return *value;
}

}  // namespace curio
