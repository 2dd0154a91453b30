#pragma once

#include <map>
#include <string>

#include "engine/content_source.h"

namespace curio::storage {
class ContentPack;
}

namespace curio::test {

// The real pack, parsed once for all the tests of a program.
storage::ContentPack& SharedPack();

// The real pack as one test sees it. Change a collection before the game starts.
class TestContent final : public ContentSource {
 public:
  // `collection` is a bare name such as "quests"; `records` is a list.
  void Replace(std::string_view collection, Value records);
  // A record takes the place of the pack's record of the same "name".
  void Add(std::string_view collection, const Value& records);
  Value Records(std::string_view collection);
  bool IsChanged(std::string_view collection) const;

  std::optional<Value> ReadCollection(std::string_view path) override;
  std::optional<StringTable> ReadStringTable(std::string_view path) override;

 private:
  std::map<std::string, Value, std::less<>> changed_;  // by path
};

}  // namespace curio::test
