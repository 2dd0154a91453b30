/*
 * Finds collections by name in two separate maps. Names under a writable prefix belong to the
 * player and are the only ones saved and restored; others are content, read from the source on
 * first use and then kept. Content must be registered before a reader with restricted access can
 * see it.
 */
#include "engine/documents/collection_store.h"

#include <utility>
#include "base/text.h"

#include "engine/content_source.h"

namespace curio {
namespace {

constexpr std::string_view kContentFolder = "assets/content/database/";
constexpr std::string_view kAlwaysReadable[] = {"map", "lots", "content_depend"};
constexpr std::string_view kWritableNamespaces[] = {"player/", "social/", "local/"};

}  // namespace

CollectionStore::CollectionStore(ContentSource& source) : source_(source) {
  for (const std::string_view name : kAlwaysReadable) ContentNamed(name).registered = true;
}

bool CollectionStore::IsWritable(std::string_view name) {
  for (const std::string_view prefix : kWritableNamespaces) {
    // A bare prefix such as "player/" names no collection.
    if (name.starts_with(prefix)) return name.size() > prefix.size();
  }
  return false;
}

void CollectionStore::Register(std::string_view path) {
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
  Content& content = ContentNamed(path.substr(path.rfind('/') + 1));
  // A new path makes records loaded from the old one stale, but served records stay in force.
  if (content.path != path && !content.served) content.loaded.reset();
  content.path = path;
  content.registered = true;
}

// Serving does not register: restricted readers still need the name registered.
void CollectionStore::Serve(std::string_view name, std::vector<Value> records) {
  Content& content = ContentNamed(name);
  content.served = true;
  content.loaded.emplace(std::move(records));
}

Collection* CollectionStore::ForReading(std::string_view name, ContentAccess access) {
  if (IsWritable(name)) {
    const auto found = writable_.find(name);
    // Reading creates no entry, so an unwritten collection stays out of the snapshot.
    return found == writable_.end() ? &empty_ : &found->second;
  }
  const auto known = content_.find(name);
  // The name becomes part of a path.
  if (known == content_.end() && !IsPlainName(name)) return nullptr;
  Content& content = known == content_.end() ? ContentNamed(name) : known->second;
  if (!content.registered && access != ContentAccess::kAll) return nullptr;
  // A collection that the source lacks is stored as an empty one, so the source is not asked
  // again.
  if (!content.loaded) content.loaded.emplace(source_.ReadCollection(content.path).value_or(Value()).Items());
  return &*content.loaded;
}

// The first items count only when the name is new; existing records stay untouched.
Collection& CollectionStore::ForWriting(std::string_view name, const Value& first_items) {
  return writable_.try_emplace(std::string(name), first_items.Items()).first->second;
}

Value CollectionStore::Snapshot() const {
  Record snapshot;
  for (const auto& [name, collection] : writable_) snapshot.Set(name, collection.records());
  return snapshot;
}

void CollectionStore::Restore(const Value& snapshot) {
  writable_.clear();
  for (const auto& [name, records] : snapshot.Fields()) {
    // Names outside the writable prefixes are skipped, since reading would never look for them
    // among the player's collections.
    if (IsWritable(name)) ForWriting(name, records);
  }
}

CollectionStore::Content& CollectionStore::ContentNamed(std::string_view name) {
  const auto [entry, is_new] = content_.try_emplace(std::string(name));
  if (is_new) entry->second.path = Concat(kContentFolder, name);
  return entry->second;
}

}  // namespace curio
