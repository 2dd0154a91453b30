#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace curio {

class ContentSource;
class Misses;

// The display strings, by id. A string names its parameters {0} to {4}.
class Strings {
 public:
  static constexpr int kMaxParameters = 5;

  Strings(ContentSource& source, Misses& misses) : source_(source), misses_(misses) {}

  // Adds a table, whose strings replace earlier ones of the same id. False when the pack has no such table.
  bool Load(std::string_view path);
  void Set(std::string id, std::string text);

  // Null when there is no such string, which is no miss.
  const std::string* Find(std::string_view id) const;
  // The string with its parameters filled in. What is not known stands for itself, and is a miss if it looks like an
  // id.
  std::string Get(std::string_view id, const std::vector<std::string>& arguments = {}) const;

  // True for one word that begins "str_", "pop_" or "tsk_".
  static bool LooksLikeId(std::string_view text);
  // Arguments go in as they are, never scanned for further parameters. A parameter without an argument is left out.
  static std::string Substitute(std::string_view text, const std::vector<std::string>& arguments);

 private:
  ContentSource& source_;
  Misses& misses_;
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace curio
