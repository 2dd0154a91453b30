#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/value.h"
#include "engine/documents/collection.h"

namespace curio {

class ContentSource;

// Which of the pack's collections a reader may see.
enum class ContentAccess { kRegistered, kAll };

// The collections by name: the player's, and the pack's, which are loaded at their first use.
class CollectionStore {
 public:
  explicit CollectionStore(ContentSource& source);

  static bool IsWritable(std::string_view name);

  void Register(std::string_view path);
  // Replaces the pack's records of a content collection for the rest of the run.
  void Serve(std::string_view name, std::vector<Value> records);

  // Null for a name that is no collection's, or one out of reach. What has never been written reads as empty.
  Collection* ForReading(std::string_view name, ContentAccess access);
  // Creates the collection when it is new. The name must be writable.
  Collection& ForWriting(std::string_view name, const Value& first_items = {});

  Value Snapshot() const;
  void Restore(const Value& snapshot);

 private:
  struct Content {
    std::string path;
    bool registered = false;
    bool served = false;
    std::optional<Collection> loaded;
  };

  Content& ContentNamed(std::string_view name);

  ContentSource& source_;
  std::map<std::string, Content, std::less<>> content_;
  std::map<std::string, Collection, std::less<>> writable_;
  Collection empty_;
};

}  // namespace curio
