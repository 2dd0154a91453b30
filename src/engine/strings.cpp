/*
 * Merges string tables into one map, later entries over earlier ones, and fills in parameters on
 * lookup. Text that is no known id passes through Get, so callers may hand it either.
 */
#include "engine/strings.h"

#include "engine/content_source.h"
#include "engine/misses.h"

namespace curio {

bool Strings::Load(std::string_view path) {
  std::optional<StringTable> table = source_.ReadStringTable(path);
  if (!table) return false;
  for (auto& [id, text] : *table) Set(std::move(id), std::move(text));
  return true;
}

void Strings::Set(std::string id, std::string text) { texts_.insert_or_assign(std::move(id), std::move(text)); }

const std::string* Strings::Find(std::string_view id) const {
  const auto found = texts_.find(id);
  return found == texts_.end() ? nullptr : &found->second;
}

std::string Strings::Get(std::string_view id, const std::vector<std::string>& arguments) const {
  if (const std::string* text = Find(id)) return Substitute(*text, arguments);
  // Literal text such as "Hello there" is thus no miss, while an unknown "str_hello" is recorded.
  if (LooksLikeId(id)) misses_.Record(MissKind::kString, id);
  return std::string(id);
}

bool Strings::LooksLikeId(std::string_view text) {
  const bool has_prefix = text.starts_with("str_") || text.starts_with("pop_") || text.starts_with("tsk_");
  return has_prefix && text.find_first_of(" \t\n") == std::string_view::npos;
}

std::string Strings::Substitute(std::string_view text, const std::vector<std::string>& arguments) {
  std::string filled;
  while (!text.empty()) {
    // Just one character fits between the braces, so "{10}" is copied as it stands, as is "{7}",
    // which is out of range. With two arguments "{3}" is in range but has none, and disappears.
    const int number = text.size() >= 3 && text[0] == '{' && text[2] == '}' ? text[1] - '0' : -1;
    if (number < 0 || number >= kMaxParameters) {
      filled += text.front();
      text.remove_prefix(1);
      continue;
    }
    if (number < std::ssize(arguments)) filled += arguments[number];
    text.remove_prefix(3);
  }
  return filled;
}

}  // namespace curio
