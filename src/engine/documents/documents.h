#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"
#include "engine/documents/db_query.h"

namespace curio {

class CollectionStore;
class ContentSource;
class KeptAnswers;
enum class ContentAccess;

// The document database. Collections under "player/", "social/" and "local/" are writable and saved, and come into
// being at their first insert. All others are the pack's read-only content, read from the source at first use.
class Documents {
 public:
  explicit Documents(ContentSource& source);
  ~Documents();

  // Never throws. Fails for a malformed query, a write to content, and content that is not registered.
  DbAnswer Run(const DbQuery& query);
  // For the game core, which reads the pack whether or not the layer has registered it yet.
  DbAnswer RunPrivileged(const DbQuery& query);

  // Writes `fields` into the records with that key, or inserts one. `collection` names its key field:
  // "local/other:name".
  DbAnswer Upsert(std::string_view collection, const Value& key, const Value& fields);

  // Makes content readable under the last component of each path; a path with nothing behind it reads as empty.
  // "map", "lots" and "content_depend" need no registering.
  void RegisterReadonly(const std::vector<std::string>& paths);
  // For the game core, which deals some of the content as a server would: the collection of that name reads as these
  // records from now on, wherever it is registered from.
  void ServeContent(std::string_view name, std::vector<Value> records);

  // The writable collections, as a record of lists by collection name.
  Value Snapshot() const;
  void Restore(const Value& snapshot);

 private:
  DbAnswer Answer(const DbQuery& query, ContentAccess access);

  std::unique_ptr<CollectionStore> store_;
  std::unique_ptr<KeptAnswers> kept_;
};

}  // namespace curio
