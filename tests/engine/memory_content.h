/*
 * Answers reads of collections and string tables from two public maps, looked up by exact path,
 * and gives an empty optional for a path not entered.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/content_source.h"

namespace curio::test {

// A pack that a test writes in place, by path.
struct MemoryContent : ContentSource {
  std::optional<Value> ReadCollection(std::string_view path) override {
    const auto found = collections.find(path);
    return found == collections.end() ? std::nullopt : std::optional(found->second);
  }

  std::optional<StringTable> ReadStringTable(std::string_view path) override {
    const auto found = string_tables.find(path);
    return found == string_tables.end() ? std::nullopt : std::optional(found->second);
  }

  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, Value, std::less<>> collections;
  std::map<std::string, StringTable, std::less<>> string_tables;
};

}  // namespace curio::test
